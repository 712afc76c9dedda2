#include "wellhead/api_wellhead.h"

#include <algorithm>
#include <initializer_list>

#include "engineering/api_flange.h"
#include "engineering/api_flange_bolt_sets.h"
#include "engineering/api_flange_dimensions.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
const FontSpec kFont{kSongTi, kPoints};

// Writes a stored text; a column the row does not hold leaves its box as it was.
void Put(Control& box, const char* text) {
    if (text) box.SetText(text);
}

struct Rect {
    int x1, y1, x2, y2;
};

}  // namespace

void API井口装置::Design() {
    Form("16.GB/T22513-2008 钻井和采油设备--井口装置和采油树", 8775, 9000);
    SSTab1.At(0, -30, 8805, 9045).Tabs({"法兰规范", "螺栓尺寸"}, 0).FontSize(kPoints);
    DesignFlangePage();
    DesignBoltPage();

    Command11.OnClick([this] { Command11_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
}

// ---------------------------------------------------------------------------- page 0

void API井口装置::DesignFlangePage() {
    Frame14.In(SSTab1, 0).At(630, 390, 7395, 7845).Caption("法兰规范").FontSize(kPoints);
    // Positions are counted from Frame14's corner; a control in a frame of Frame14 is placed
    // relative to that frame.
    auto in = [this](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        if (&frame != &Frame14) {
            left -= frame.Left();
            top -= frame.Top();
        }
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    Frame12.In(Frame14).At(210, 330, 2100, 4965).Caption("输入公称通径").Font(kFont);
    flange.bores.Place(Frame12, {.left = 150, .top = 270, .width = 1850, .height = 240, .rows = 17, .rowStep = 270, .font = kFont},
                       api::NominalBore::b2_1_16);
    Fra22.In(Frame14).At(210, 5400, 2115, 2235).Caption("输入额定压力").Font(kFont);
    flange.pressures.Place(Fra22, {.left = 150, .top = 300, .width = 1900, .height = 255, .rows = 6, .rowStep = 315, .font = kFont},
                           api::RatedPressure::psi5000);

    DesignSketch();

    auto label = [&](Control& c, const char* caption, int left, int top, int width, int height) -> Control& {
        return in(c, Frame14, left, top, width, height).Caption(caption);
    };
    label(Label11[1], "≤", 4185, 3240, 240, 225);
    label(Label1[0], "+3", 4065, 6030, 270, 225);
    label(Label2[0], "1X45°", 3570, 2940, 600, 225);
    label(Label2[1], "手轮直径", 2490, 990, 810, 225);
    label(Label2[2], "使用英制螺栓孔径", 5070, 5760, 1500, 225);
    label(Label2[3], "使用公制螺栓孔径", 5070, 6270, 1500, 225);
    label(Label2[4], "全径闸阀孔径及端距", 2610, 6540, 1710, 225);
    label(Label9[0], "3", 4605, 1095, 150, 210);
    label(Label9[1], "6BX法兰", 4395, 1335, 690, 225);
    label(Label9[2], "BX垫环槽倒角23°±15′", 2475, 5490, 825, 555);
    label(Label9[3], "R0.8", 5055, 975, 390, 210);
    label(Label9[4], "R、RX垫环槽倒角23°±30′", 2415, 4680, 945, 585);

    in(Text1, Frame14, 4425, 3195, 600, 270);
    in(Text2, Frame14, 3405, 6030, 600, 270);
    in(Text3, Frame14, 6405, 3195, 780, 270);
    in(Text4, Frame14, 5805, 2805, 975, 270);
    in(Text5, Frame14, 5415, 3240, 810, 270);
    in(Text6, Frame14, 2445, 3180, 630, 270);
    in(Text7, Frame14, 3540, 5670, 600, 270);
    in(Text16, Frame14, 3540, 1980, 600, 270);
    in(Text17, Frame14, 3555, 570, 600, 270);
    in(Text18, Frame14, 2655, 1935, 450, 270);
    in(Text19, Frame14, 4530, 1710, 375, 270);
    in(Text20, Frame14, 4860, 5970, 1800, 270);
    in(Text21, Frame14, 2430, 6810, 2175, 270);
    in(Text22, Frame14, 4635, 5145, 1185, 270);
    in(Text23, Frame14, 4860, 6480, 1800, 270);
    in(Text26, Frame14, 4665, 540, 1155, 285);
    in(Text27, Frame14, 5685, 990, 975, 270);
    in(Text28, Frame14, 5025, 1725, 1185, 270);
    in(Text29, Frame14, 2550, 1230, 555, 270);

    Fra6.In(Frame14).At(4770, 6870, 2475, 735).Caption("命令").Font(kFont);
    in(Command3, Fra6, 4950, 7140, 705, 330).Caption("先清除");
    in(Command11, Fra6, 5790, 7140, 705, 315).Caption("再显示");
    in(Command6, Fra6, 6570, 7140, 555, 315).Caption("打印");

    Label2[5]
        .In(SSTab1, 0)
        .At(1350, 8400, 6360, 495)
        .Font(kFont)
        .Caption("        MPa:牛顿/每平方毫米;psi:磅/每平方英寸.               "
                 "1磅=0.4535Kg.1MPa=1000000Pa.1MPa=145psi.10000psi=68.9MPa");
}

// A section through the flange, axis across the page, joint face to the right, hub to the left;
// lines only, in Frame14's twips.
void API井口装置::DesignSketch() {
    int n = 1;
    auto line = [&](int x1, int y1, int x2, int y2) -> Control& { return Line1[n++].In(Frame14).From(x1, y1, x2, y2); };
    // A dimension line, extension line or leader of the figure in `box`.
    auto dim = [&](const Control& box, int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2).Dimensions(box); };
    // Hatching at 45° (lines x + y = c) clipped to a rectangle of the cut material.
    auto hatch = [&](const Rect& r) {
        constexpr int kStep = 165;
        for (int c = ((r.x1 + r.y1) / kStep + 1) * kStep; c < r.x2 + r.y2; c += kStep) {
            int xa = std::max(r.x1, c - r.y2), xb = std::min(r.x2, c - r.y1);
            if (xb - xa >= 30) line(xa, c - xa, xb, c - xb);
        }
    };

    // Flange body with its chamfered corners.
    line(3465, 1005, 4215, 1005);
    line(3390, 1080, 3465, 1005);
    line(4215, 1005, 4290, 1080);
    line(3465, 5580, 4215, 5580);
    line(3390, 5505, 3465, 5580);
    line(4215, 5580, 4290, 5505);
    // Back face down to the hub fillets.
    line(3390, 1080, 3390, 2430);
    line(3390, 4305, 3390, 5505);
    line(3315, 2505, 3390, 2430);
    line(3315, 4230, 3390, 4305);
    // Hub and its end.
    line(3090, 2505, 3315, 2505);
    line(3090, 4230, 3315, 4230);
    line(3090, 2505, 3090, 4230);
    // Flange face, the 45° step up to the raised face, the raised face with its ring grooves.
    line(4290, 1080, 4290, 2130);
    line(4290, 2130, 4365, 2205);
    line(4365, 2205, 4365, 2355);
    line(4365, 2655, 4365, 4080);
    line(4365, 4380, 4365, 4620);
    line(4365, 4620, 4290, 4620);
    line(4290, 4620, 4290, 5505);
    for (int centre : {2505, 4230}) {
        line(4365, centre - 150, 4215, centre - 90);
        line(4215, centre - 90, 4215, centre + 90);
        line(4215, centre + 90, 4365, centre + 150);
    }
    // Bore and its centre line.
    line(3090, 2805, 4800, 2805);
    line(3090, 3930, 4800, 3930);
    line(2940, 3330, 6450, 3330);
    // Bolt holes, their axes running on to the bolt-circle dimension.
    line(3390, 1380, 4290, 1380);
    line(3390, 1830, 4290, 1830);
    line(3390, 4755, 4290, 4755);
    line(3390, 5205, 4290, 5205);
    dim(Text4, 3300, 1605, 6315, 1605);
    dim(Text4, 3300, 4980, 6315, 4980);
    for (const Rect& r : {Rect{3390, 1080, 4290, 1380}, Rect{3390, 1830, 4290, 2805}, Rect{3090, 2505, 3390, 2805},
                          Rect{3390, 3930, 4290, 4755}, Rect{3090, 3930, 3390, 4230}, Rect{3390, 5205, 4290, 5505}})
        hatch(r);

    // Ring groove enlarged, upper right.
    line(5625, 915, 6315, 915);
    line(4845, 915, 5085, 1305);
    line(5085, 1305, 5415, 1305);
    line(5415, 1305, 5625, 915);
    line(5115, 1245, 5175, 1305);
    line(5175, 1245, 5235, 1305);
    line(5235, 1245, 5295, 1305);
    // Its width (y 690) and depth (x 6105).
    dim(Text26, 4845, 915, 4845, 630);
    dim(Text26, 5625, 915, 5625, 630);
    dim(Text26, 4845, 690, 5625, 690);
    dim(Text27, 5415, 1305, 6195, 1305);
    dim(Text27, 6105, 765, 6105, 1455);

    // Right of the section: bore, groove pitch diameter, groove outside diameter, raised face,
    // bolt circle, outside diameter.
    dim(Text1, 4740, 2805, 4740, 3915);
    dim(Text22, 4365, 2505, 5175, 2505);
    dim(Text22, 4365, 4230, 5175, 4230);
    dim(Text22, 5115, 2505, 5115, 4245);
    dim(Text28, 4365, 2355, 5475, 2355);
    dim(Text28, 4365, 4380, 5475, 4380);
    dim(Text28, 5415, 2355, 5415, 4365);
    dim(Text5, 4365, 2205, 5850, 2205);
    dim(Text5, 4365, 4620, 5850, 4620);
    dim(Text5, 5790, 2205, 5790, 4590);
    dim(Text4, 6240, 1605, 6240, 4995);
    // The outside diameter's upper extension line starts right of the groove depth's box.
    dim(Text3, 6690, 1005, 6885, 1005);
    dim(Text3, 4290, 5580, 6885, 5580);
    dim(Text3, 6825, 1005, 6825, 5595);
    // Left of the hub: hub diameter.
    dim(Text6, 2655, 2505, 3090, 2505);
    dim(Text6, 2655, 4230, 3090, 4230);
    dim(Text6, 2715, 2505, 2715, 4230);
    // Under the section: back face to flange face, back face to raised face.
    dim(Text2, 3390, 5580, 3390, 6390);
    dim(Text7, 4290, 5580, 4290, 6015);
    dim(Text2, 4365, 4620, 4365, 6390);
    dim(Text7, 3390, 5955, 4290, 5955);
    dim(Text2, 3390, 6330, 4365, 6330);
    // Over the top corners: the chamfers, both given by the box between them.
    dim(Text17, 3390, 1080, 3390, 645);
    dim(Text17, 3465, 1005, 3465, 645);
    dim(Text17, 3240, 705, 3615, 705);
    dim(Text17, 4215, 1005, 4215, 645);
    dim(Text17, 4290, 1080, 4290, 645);
    dim(Text17, 4140, 705, 4440, 705);
    // The raised-face step of a 6BX flange: the raised face drawn up, crossed at y 1305.
    line(4365, 2205, 4365, 1200);
    line(4245, 1305, 4935, 1305);

    // Leaders.
    dim(Text16, 4140, 2115, 4290, 2430);  // ring gasket to the upper groove
    dim(Text18, 3105, 2070, 3345, 2460);  // hub fillet
    dim(Text19, 4530, 1980, 4335, 2160);  // raised-face corner
    dim(Text22, 5115, 4245, 5115, 5145);  // groove pitch diameter
    dim(Text28, 5415, 2355, 5415, 1995);  // groove outside diameter
    dim(Text20, 4860, 6105, 4200, 5130);  // inch-bolt holes to the lower hole
    line(4140, 3060, 4350, 2820);  // 1X45° to the bore's front edge
}

// "再显示": the stored texts of the flange picked, in their order; columns the row does not hold,
// and a pair that is no flange, leave their boxes as they are.
void API井口装置::Command11_Click() {
    std::optional<api::FlangeKey> key = flange.Selected();
    const api::FlangeDimensionRow* row = key ? api::FlangeRow(api::FlangeDimensionTable, *key) : nullptr;
    if (!row) return;
    Put(Text1, row->Text1);
    Put(Text2, row->Text2);
    Put(Text3, row->Text3);
    Put(Text4, row->Text4);
    Put(Text5, row->Text5);
    Put(Text6, row->Text6);
    Put(Text7, row->Text7);
    Put(Text16, row->Text16);
    Put(Text17, row->Text17);
    Put(Text18, row->Text18);
    Put(Text19, row->Text19);
    Put(Text20, row->Text20);
    Put(Text23, row->Text23);
    Put(Text21, row->Text21);
    Put(Text22, row->Text22);  // R rings
    Put(Text28, row->Text28);  // BX rings
    Put(Text26, row->Text26);
    Put(Text27, row->Text27);
    Put(Text29, row->Text29);
}

// "先清除": all 19 boxes.
void API井口装置::Command3_Click() {
    for (Control* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text16, &Text17, &Text18, &Text19,
                         &Text20, &Text21, &Text22, &Text23, &Text26, &Text27, &Text28, &Text29})
        box->SetText("");
}

void API井口装置::Command6_Click() { PrintForm(); }

// ---------------------------------------------------------------------------- page 1

void API井口装置::DesignBoltPage() {
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    Frame15.In(SSTab1, 1).At(540, 390, 7575, 8415).Font(kFont).Caption("螺栓尺寸");
    at(Frame1, Frame15, 180, 300, 2085, 5460).Caption("输入公称通径");
    studs.bores.Place(Frame1, {.left = 150, .top = 270, .width = 1850, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                      api::NominalBore::b2_1_16);
    at(Frame2, Frame15, 180, 5880, 2085, 2265).Caption("输入额定压力");
    studs.pressures.Place(Frame2, {.left = 150, .top = 300, .width = 1880, .height = 255, .rows = 6, .rowStep = 320, .font = kFont},
                          api::RatedPressure::psi2000);

    at(Frame6, Frame15, 2490, 330, 3330, 4035).Caption("R、BX垫环连接");
    at(Frame4, Frame6, 150, 450, 3045, 1440).Caption("公制螺栓");
    at(Label3[0], Frame4, 210, 360, 450, 375).Caption("栽丝栓母");
    at(Text8, Frame4, 630, 390, 2295, 285);
    // A little taller than the 345 twips of old, so that the second line of the substitute font fits.
    at(Label5[0], Frame4, 210, 870, 450, 420).Caption("连接栓母");
    at(Text9, Frame4, 630, 930, 2295, 285);
    at(Frame5, Frame6, 150, 2130, 3045, 1500).Caption("英制螺栓");
    at(Label3[1], Frame5, 180, 315, 405, 375).Caption("栽丝栓母");
    at(Text10, Frame5, 600, 360, 2325, 270);
    at(Label5[1], Frame5, 180, 870, 390, 405).Caption("连接栓母");
    at(Text11, Frame5, 600, 900, 2325, 285);

    at(Frame7, Frame15, 2460, 4560, 3360, 3585).Caption("RX垫环连接");
    at(Frame8, Frame7, 120, 510, 3075, 1275).Caption("公制螺栓");
    at(Label3[2], Frame8, 360, 390, 870, 285).Caption("栽丝螺栓");
    at(Text12, Frame8, 1290, 330, 1500, 270);
    at(Label5[2], Frame8, 360, 780, 780, 285).Caption("连接螺栓");
    at(Text13, Frame8, 1290, 765, 1500, 285);
    at(Frame9, Frame7, 120, 1950, 3075, 1230).Caption("英制螺栓");
    at(Label3[3], Frame9, 90, 360, 870, 285).Caption("栽丝螺栓");
    at(Text14, Frame9, 870, 315, 2070, 270);
    at(Label5[3], Frame9, 90, 720, 780, 285).Caption("连接螺栓");
    at(Text15, Frame9, 870, 720, 2085, 270);

    at(Frame13, Frame15, 6030, 330, 1275, 1575).Caption("栽丝尺寸");
    at(Label12[0], Frame13, 300, 330, 765, 225).Caption("栽丝深度");
    at(Text30, Frame13, 390, 540, 555, 270);
    at(Label12[1], Frame13, 270, 930, 855, 195).Caption("底孔深度");
    at(Text31, Frame13, 390, 1140, 555, 270);
    at(Label12[2], Frame15, 6030, 2130, 1305, 975)
        .Caption("GBT 22513-2008 石油天然气工业 钻井和采油设备 井口装置和采油树(双击打开)");

    at(Frame3, Frame15, 5940, 3990, 1470, 4155).Caption("命令");
    at(Command1, Frame3, 330, 1020, 735, 345).Caption("先清除");
    at(Command2, Frame3, 360, 2100, 735, 345).Caption("再显示");
    at(Command7, Frame3, 360, 3270, 735, 345).Caption("后打印");
}

// "再显示": the stud sets of the flange picked; the RX sizes only where the flange has an R groove.
void API井口装置::Command2_Click() {
    std::optional<api::FlangeKey> key = studs.Selected();
    const api::FlangeBoltSetRow* row = key ? api::FlangeRow(api::FlangeBoltSetTable, *key) : nullptr;
    if (!row) return;
    Put(Text8, row->Text8);
    Put(Text9, row->Text9);
    Put(Text10, row->Text10);
    Put(Text11, row->Text11);
    Put(Text12, row->Text12);
    Put(Text13, row->Text13);
    Put(Text14, row->Text14);
    Put(Text15, row->Text15);
    Put(Text30, row->Text30);
    Put(Text31, row->Text31);
}

// "先清除": all ten boxes.
void API井口装置::Command1_Click() {
    for (Control* box : {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text30, &Text31})
        box->SetText("");
}

void API井口装置::Command7_Click() { PrintForm(); }

QV_REGISTER_WINDOW(API井口装置)

}  // namespace qv
