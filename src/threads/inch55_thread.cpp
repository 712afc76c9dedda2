/*
 * Lays out the 55° inch thread window inside one frame and fills its results from the inch55
 * tables. Design places the size input (whole inches, then a fraction as numerator over
 * denominator, then threads per inch), the external and internal result frames, the three-wire
 * frame and a usage note. It then binds the button and one change handler per result box.
 * Command1_Click reads every input, turns the size into a nominal diameter and writes the results
 * with SetText, and each result box rounds its own text through its change handler.
 */
#include "threads/inch55_thread.h"

#include <string>
#include <string_view>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/inch55_tables.h"
#include "forms/box_text.h"
#include "forms/caption_width.h"
#include "threads/thread_layout.h"

namespace qv {

namespace {

using thread_layout::Box;
using thread_layout::Note;
using thread_layout::Text;

// The window's text is 宋体 9 pt; its boxes are 270 twips high.
constexpr double kPoints = 9;

}  // namespace

void 英制螺纹::Design() {
    Form("49.牙形角55°英制螺纹", 5385, 6615);
    // Frame1 starts at the form's origin and spans the full height, so every other frame is placed
    // in Frame1's coordinates.
    Frame1.At(0, 0, 5415, 6615).FontSize(kPoints);

    // Size: whole inches, then the fraction as numerator over denominator, then threads per inch.
    Frame2.In(Frame1).At(510, 390, 4485, 885).Caption("输入螺纹尺寸(牙形角55°英制螺纹)").FontSize(kPoints);
    Text(Label1[0], Frame2, 120, 405, "公称直径");
    Box(txtw1, Frame2, 900, 375, 450);
    Text(Label1[1], Frame2, 1380, 405, "-");
    // The two fraction boxes pass an explicit height of 255 instead of the usual 270. The
    // numerator at top 210 then ends at 465, clear of the denominator at top 555.
    Box(txtw2, Frame2, 1500, 210, 390, 255);
    // A rising stroke from (1620, 800) to (2130, 220) that separates the numerator at upper left
    // from the denominator at lower right.
    Line1.In(Frame2).From(1620, 800, 2130, 220);
    Box(txtw3, Frame2, 1860, 555, 390, 255);
    Text(Label1[2], Frame2, 2310, 405, "英寸");
    Text(Label1[3], Frame2, 2880, 405, "螺距");
    Box(txtw4, Frame2, 3300, 375, 480);
    Text(Label1[4], Frame2, 3810, 405, "牙/寸");

    Frame3.In(Frame1).At(510, 1410, 3165, 1305).Caption("外螺纹参数").FontSize(kPoints);
    Text(Label1[5], Frame3, 120, 420, "大径");
    Box(w5, Frame3, 540, 390, 720);
    Text(Label1[6], Frame3, 1380, 420, "牙形实际高度");
    Box(w6, Frame3, 2520, 390, 540);
    Text(Label1[7], Frame3, 120, 840, "中径");
    Box(w7, Frame3, 540, 810, 720);
    Text(Label1[8], Frame3, 1380, 840, "刀尖宽度");
    Box(w8, Frame3, 2520, 810, 540);

    Frame4.In(Frame1).At(3780, 1410, 1200, 1320).Caption("命令").FontSize(kPoints);
    Command1.In(Frame4).At(210, 480, 780, 450).Caption("计 算").FontSize(kPoints);

    Frame5.In(Frame1).At(510, 2850, 4440, 1215).Caption("内螺纹参数").FontSize(kPoints);
    Text(Label1[9], Frame5, 120, 315, "中径");
    Box(w9, Frame5, 540, 285, 780);
    Text(Label1[10], Frame5, 1500, 315, "牙形实际高度");
    Box(w10, Frame5, 2670, 285, 720);
    Text(Label1[11], Frame5, 120, 615, "小径");
    Box(w11, Frame5, 540, 585, 780);
    Text(Label1[12], Frame5, 1500, 615, "刀尖宽度");
    Box(w12, Frame5, 2670, 585, 720);
    Text(Label1[13], Frame5, 120, 915, "钻底孔钻头直径");
    Box(w13, Frame5, 1500, 885, 780);

    Frame6.In(Frame1).At(510, 4230, 4455, 1020).Caption("外螺纹三针测量M值").FontSize(kPoints);
    Text(Label1[14], Frame6, 120, 330, "理论三针");
    Box(w14, Frame6, 900, 300, 840);
    Text(Label1[15], Frame6, 2070, 330, "选择三针");
    Box(txtw18, Frame6, 2850, 300, 840);
    Text(Label1[16], Frame6, 120, 660, "M值");
    Box(w16, Frame6, 900, 630, 840);

    Label1[17].In(Frame1).At(510, 5460, 4485, 1125).FontSize(kPoints)
        .Caption(" 使用方法:" + std::string(31, ' ') + "\n" +  // the blanks end the heading's line
                 "输入公称直径和螺距及公差级别点计算按钮,螺纹参数和理论三针尺寸显示\n"
                 "出来,选择合适三针后再点计算按钮,M值显示出来.");

    // Only the result boxes get handlers; the input boxes and txtw18 keep exactly what was typed.
    Command1.OnClick([this] { Command1_Click(); });
    w5.OnChange([this] { W5_Change(); }, {&w5});
    w6.OnChange([this] { W6_Change(); }, {&w6});
    w7.OnChange([this] { W7_Change(); }, {&w7});
    w8.OnChange([this] { W8_Change(); }, {&w8});
    w9.OnChange([this] { W9_Change(); }, {&w9});
    w10.OnChange([this] { W10_Change(); }, {&w10});
    w11.OnChange([this] { W11_Change(); }, {&w11});
    w12.OnChange([this] { W12_Change(); }, {&w12});
    w13.OnChange([this] { W13_Change(); }, {&w13});
    w14.OnChange([this] { W14_Change(); }, {&w14});
    w16.OnChange([this] { W16_Change(); }, {&w16});
}

// Every press computes every box: the sizes, the best wire and M over the wire typed (an empty
// wire counts as 0); the tapping drill only for a standard size, else w13 keeps its text.
void 英制螺纹::Command1_Click() {
    // Lenient reads turn empty boxes into 0, which is how the checks below catch a blank
    // threads-per-inch box or a blank denominator.
    const double whole = LenientNumber(txtw1.GetText());
    const double numerator = LenientNumber(txtw2.GetText());
    const float denominator = ToSingle(LenientNumber(txtw3.GetText()));
    const double n = LenientNumber(txtw4.GetText());
    const double W = LenientNumber(txtw18.GetText());
    // Both checks throw before any box is written, so a rejected press leaves the earlier results
    // in place.
    if (n == 0) throw InputFault("no pitch without threads per inch");
    // A fraction over 0 would read as a size of a million inches.
    if (numerator != 0 && denominator == 0) throw InputFault("a fraction without a denominator");

    const double D = inch55::NominalSize(whole, numerator, denominator);
    const inch55::BasicSizes s = inch55::Sizes(D, n);
    w5.SetText(PlainText(s.major));
    w7.SetText(PlainText(s.pitchDiameter));
    // The external and internal frames show the same pitch diameter, depth and tip width, so each
    // of these values is written to two boxes.
    w9.SetText(PlainText(s.pitchDiameter));
    w11.SetText(PlainText(s.minor));
    w6.SetText(PlainText(s.depth));
    w10.SetText(PlainText(s.depth));
    w8.SetText(PlainText(s.tipWidth));
    w12.SetText(PlainText(s.tipWidth));
    w14.SetText(PlainText(s.bestWire));
    // M is taken over the wire typed in txtw18, not over the best wire in w14. With txtw18 blank,
    // W is 0.
    w16.SetText(PlainText(inch55::MeasurementOverWires(D, n, W)));
    // TappingDrill gets the size parts as typed, not D. When it has no drill for the size, w13 is
    // not cleared and still shows the last drill found.
    if (auto drill = inch55::TappingDrill(whole, numerator, denominator)) w13.SetText(PlainText(*drill));
}

// Each handler rounds its own box's text after it changes: w14 to three decimals, every other
// result box to two.
void 英制螺纹::W5_Change() { Reformat(w5, "0.00"); }
void 英制螺纹::W6_Change() { Reformat(w6, "0.00"); }
void 英制螺纹::W7_Change() { Reformat(w7, "0.00"); }
void 英制螺纹::W8_Change() { Reformat(w8, "0.00"); }
void 英制螺纹::W9_Change() { Reformat(w9, "0.00"); }
void 英制螺纹::W10_Change() { Reformat(w10, "0.00"); }
void 英制螺纹::W11_Change() { Reformat(w11, "0.00"); }
void 英制螺纹::W12_Change() { Reformat(w12, "0.00"); }
void 英制螺纹::W13_Change() { Reformat(w13, "0.00"); }
void 英制螺纹::W14_Change() { Reformat(w14, "0.000"); }
void 英制螺纹::W16_Change() { Reformat(w16, "0.00"); }

// Registers the class, which is how the window is reached by its class name.
QV_REGISTER_WINDOW(英制螺纹)

}  // namespace qv
