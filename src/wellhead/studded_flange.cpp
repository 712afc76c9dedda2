/*
 * Lays out and runs the double-studded flange weight window. Design builds two selector columns,
 * top on the left and bottom on the right, around a middle frame that holds the sketch picture,
 * the boxes on its dimension lines and the weight line. On "显 示", Command2_Click looks up each
 * side's flange and stud rows, writes them into that side's boxes through a copy of written_,
 * takes the larger flange diameter for the body and adds both stud sets to the body weight.
 * written_ records what the window itself wrote, so a side without a row is refused only while its
 * boxes still hold those texts.
 */
#include "wellhead/studded_flange.h"

#include <initializer_list>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/flange_bodies.h"
#include "forms/box_text.h"

namespace qv {

namespace {

const FontSpec kFont{kSongTi, 9};
// The sketch's corner in Frame1(0): the boxes stand on its dimension lines.
constexpr int kImageLeft = 110, kImageTop = 240;

// Places c in frame at frame-relative twips and gives it kFont; returns c so a caption or text can
// be chained.
Control& At(Control& c, Control& frame, int left, int top, int width, int height) {
    return c.In(frame).At(left, top, width, height).Font(kFont);
}

// A connection's flange row and stud row; both stay null when the selector has nothing selected.
struct Connection {
    const api::ApiFlange* flange = nullptr;
    const api::ApiStudColumn* studs = nullptr;
};

// Both rows are looked up with the same key; Command2_Click judges from the flange pointer alone
// whether the side has a row.
Connection RowOf(const FlangeSelector& selector) {
    std::optional<api::FlangeKey> key = selector.Selected();
    if (!key) return {};
    return {api::FlangeRow(api::ApiFlangeTable, *key), api::FlangeRow(api::ApiStudColumns, *key)};
}

// One connection's row: depth, (diameter), thickness, hub, bore, tap drill, holes, stud set.
void Fill(WrittenTexts& written, const Connection& row, float& diameter,
          std::initializer_list<Control*> boxes) {
    // The boxes are taken by position, so callers pass exactly seven, in the order named above;
    // the stud set weight lands in the last.
    Control* const* b = boxes.begin();
    written.Write(*b[0], PlainText(row.studs->holeDepth));
    // The outside diameter goes only to the out parameter, because the caller compares both sides
    // before writing either diameter box.
    diameter = ToSingle(row.flange->outsideDiameter);
    written.Write(*b[1], PlainText(row.flange->thickness));
    written.Write(*b[2], PlainText(row.flange->hubDiameter));
    written.Write(*b[3], PlainText(row.flange->bore));
    written.Write(*b[4], PlainText(row.studs->tapDrill));
    written.Write(*b[5], PlainText(row.flange->holes));
    written.Write(*b[6], PlainText(row.studs->setWeight));
}

}  // namespace

void 栽丝法兰重量计算::Design() {
    Form("栽丝法兰重量计算", 11565, 8565);
    written_.Forget();

    // Indexes into the frame arrays for one side: its outer frame, bores frame and pressures
    // frame, plus the outer frame's left edge and caption.
    struct Side {
        FlangeSelector& selector;
        int outer, bores, pressures, left;
        const char* caption;
    };
    // The top side uses Frame2(1), Frame1(1) and Frame2(0) at the left edge. The bottom side uses
    // Frame2(2), Frame1(2) and Frame2(3) at 9105, just right of the middle frame, which ends at
    // 2520 + 6525 = 9045.
    for (const Side& side : {Side{top, 1, 1, 0, 60, "选择上法兰参数"}, Side{bottom, 2, 2, 3, 9105, "选择下法兰参数"}}) {
        Frame2[side.outer].At(side.left, 60, 2400, 8445).Caption(side.caption).Font(kFont);
        At(Frame1[side.bores], Frame2[side.outer], 90, 270, 2220, 5460).Caption("选择公称通径");
        side.selector.bores.Place(Frame1[side.bores],
                                  {.left = 120, .top = 300, .width = 1860, .height = 255, .rows = 17, .rowStep = 300,
                                   .font = kFont},
                                  api::NominalBore::b2_1_16);
        At(Frame2[side.pressures], Frame2[side.outer], 90, 5880, 2220, 2340).Caption("选择额定压力");
        side.selector.pressures.Place(Frame2[side.pressures],
                                      {.left = 90, .top = 300, .width = 2100, .height = 255, .rows = 6,
                                       .rowStep = 330, .font = kFont},
                                      api::RatedPressure::psi5000);
    }

    Control& middle = Frame1[0].At(2520, 60, 6525, 8445).Font(kFont);
    Image3[1].In(middle).At(kImageLeft, kImageTop, 6300, 5450).Image("assets/wellhead/studded_flange.svg");
    // on measures from the sketch picture's corner, so the boxes keep their place on its dimension
    // lines: T15 at (120, 1500) lands at (230, 1740) in the middle frame.
    auto on = [&](Control& c, int left, int top, int width, int height) -> Control& {
        return At(c, middle, kImageLeft + left, kImageTop + top, width, height);
    };
    auto line = [&](Control& c, int x1, int y1, int x2, int y2) {
        c.In(middle).From(kImageLeft + x1, kImageTop + y1, kImageLeft + x2, kImageTop + y2);
    };
    on(Label1[8], 4250, 40, 900, 240).Caption("上法兰直径");
    on(txtT3, 4250, 290, 800, 285);
    on(Label1[9], 5300, 40, 900, 240).Caption("下法兰直径");
    on(txtT9, 5300, 290, 800, 285);
    on(Text2, 1860, 200, 480, 270);
    on(Text3, 3660, 200, 480, 270);
    // Top stud holes: count - ￠ tap drill, on the callout's underline at the left.
    on(T15, 120, 1500, 420, 270);
    line(Line2, 560, 1635, 680, 1635);
    on(Label1[2], 710, 1530, 150, 225).Caption("￠");
    on(T14, 860, 1500, 600, 270);
    // Bottom stud holes, at the right.
    on(T20, 4450, 1300, 420, 270);
    line(Line1, 4890, 1435, 5010, 1435);
    on(Label1[3], 5040, 1330, 150, 225).Caption("￠");
    on(T19, 5190, 1300, 600, 270);
    on(Label1[4], 1050, 2690, 150, 225).Caption("￠");
    on(T10, 1200, 2660, 600, 285);
    on(Label1[6], 4230, 2690, 150, 225).Caption("￠");
    on(T7, 4380, 2660, 600, 285);
    on(Label1[7], 5130, 3290, 150, 225).Caption("￠");
    on(txtT00, 5280, 3260, 800, 285);
    on(Label1[1], 60, 3480, 1560, 480).Caption("可输入各种材料的比重进行计算.");
    on(Label1[0], 60, 4020, 900, 240).Caption("输入比重:");
    on(T21, 60, 4260, 700, 285).Text("7.8");
    on(Label1[15], 600, 5040, 1150, 240).Caption("只要输入总厚");
    on(T1, 2600, 5010, 800, 285);
    on(Command2, 4500, 4980, 735, 345).Caption("显 示");
    on(Command1, 5400, 4980, 735, 345).Caption("清 除");

    // From here on, the thickness row and the weight line lie below the picture and are measured
    // from the middle frame itself.
    At(Label1[5], middle, 110, 5800, 1700, 240).Caption("总厚要≥这两个数");
    At(T4, middle, 1830, 5770, 700, 285);
    At(T6, middle, 2610, 5770, 700, 285);

    // The weight line, each label above its box.
    At(Label1[10], middle, 60, 6300, 1900, 240).Caption("上法兰螺栓及单螺母重");
    At(Text11, middle, 60, 6570, 1200, 285);
    At(Label2[0], middle, 1340, 6600, 150, 240).Caption("+");
    At(Label1[11], middle, 1960, 6300, 1900, 240).Caption("下法兰螺栓及单螺母重");
    At(Text12, middle, 1960, 6570, 1200, 285);
    At(Label2[2], middle, 3240, 6600, 150, 240).Caption("+");
    At(Label1[13], middle, 3900, 6300, 600, 240).Caption("本体重");
    At(T22, middle, 3900, 6570, 1100, 285);
    At(Label2[3], middle, 5040, 6600, 150, 240).Caption("=");
    At(Label1[14], middle, 5220, 6300, 450, 240).Caption("总重");
    At(Text1, middle, 5220, 6570, 950, 285);
    At(Label2[1], middle, 6200, 6600, 300, 240).Caption("Kg");

    // The hub diameters lie right of the client area, as the window was always laid out.
    Label1[17].At(11700, 600, 150, 225).Font(kFont).Caption("￠");
    T11.At(11850, 570, 700, 285).Font(kFont);
    Label1[20].At(11700, 1000, 150, 225).Font(kFont).Caption("￠");
    T8.At(11850, 970, 700, 285).Font(kFont);

    Command2.OnClick([this] { Command2_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
}

void 栽丝法兰重量计算::Form_Load() { T1.SetFocus(); }

// "显 示": the thickness check, both connections' rows, the body of the larger flange diameter,
// the total, and the three diameters used.
void 栽丝法兰重量计算::Command2_Click() {
    // Stops before any row is read when the total thickness is not a number.
    if (!CheckNumbers({{&T1, "请输入长度"}})) return;
    Connection topRow = RowOf(top);
    Connection bottomRow = RowOf(bottom);
    // A connection that is no flange weighs what its boxes show, unless those are only what this
    // window wrote there itself.
    if ((!topRow.flange && written_.Unchanged({&Text2, &T4, &T11, &T10, &T14, &T15, &Text11, &txtT3})) ||
        (!bottomRow.flange && written_.Unchanged({&Text3, &T6, &T8, &T7, &T19, &T20, &Text12, &txtT9}))) {
        // A side without a flange row whose boxes still hold only this window's own texts would
        // weigh stale data, so nothing is computed.
        MsgBox("请输入参数");
        return;
    }

    // All writes go to a copy, and written_ is replaced only at the end, after every box of this
    // show has been written.
    WrittenTexts written = written_;
    // The boxes' current diameters are the fallback: a side without a row keeps the diameter the
    // user typed, read leniently.
    float topDiameter = ToSingle(LenientNumber(txtT3.GetText()));
    float bottomDiameter = ToSingle(LenientNumber(txtT9.GetText()));
    if (topRow.flange) Fill(written, topRow, topDiameter, {&Text2, &T4, &T11, &T10, &T14, &T15, &Text11});
    if (bottomRow.flange) Fill(written, bottomRow, bottomDiameter, {&Text3, &T6, &T8, &T7, &T19, &T20, &Text12});
    // The body takes the larger diameter: a top of 10 and a bottom of 14 give D = 14.
    float D = topDiameter > bottomDiameter ? topDiameter : bottomDiameter;

    // Every input is read back from the boxes, so a side without a row contributes whatever the
    // user typed into its depth, bore, drill and hole boxes.
    double Wb = StuddedFlangeBody({.T1 = Number(T1), .D = static_cast<double>(D), .T10 = Number(T10),
                                   .T7 = Number(T7), .T14 = Number(T14), .T15 = Number(T15), .Text2 = Number(Text2),
                                   .T19 = Number(T19), .T20 = Number(T20), .Text3 = Number(Text3),
                                   .rho = Number(T21)});
    T22.SetText(Format(Wb, "0.0"));
    // Both stud sets are added to the body weight as their boxes show them, whether typed or
    // written.
    Text1.SetText(Format((Wb + Number(Text11)) + Number(Text12), "0.0"));
    txtT00.SetText(SignedSingleText(D));
    // Both diameters go back through written, so a typed diameter that was left untouched is now
    // recorded as this window's own.
    written.Write(txtT3, SignedSingleText(topDiameter));
    written.Write(txtT9, SignedSingleText(bottomDiameter));
    written_ = written;
}

// "清 除": twenty boxes, the counts too; the gravity and the options stay.
void 栽丝法兰重量计算::Command1_Click() {
    WrittenTexts written = written_;
    // The clearing goes through written too, so the blank boxes count as this window's own texts.
    // A side without a row then stays refused until the user types into it.
    for (Control* box : {&txtT00, &Text2, &Text3, &txtT3, &T15, &T14, &T4, &T11, &T20, &T19, &T10, &T6, &T7, &T8,
                         &txtT9, &T22, &T1, &Text1, &Text11, &Text12})
        written.Write(*box, "");
    written_ = written;
}

QV_REGISTER_WINDOW(栽丝法兰重量计算)

}  // namespace qv
