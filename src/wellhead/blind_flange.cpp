/*
 * Lays out and runs the blind-flange weight window. A bore list and a pressure grid pick an API 6A
 * flange, and its outside diameter, thickness, bolt holes and bolt-set weight are copied from the
 * table into boxes over a disc sketch. "显 示" then computes the body weight from those boxes and
 * the specific gravity, and adds the bolting to give the total. Each click writes its boxes
 * through a copy of written_ and commits that copy only when it finishes, so written_ keeps a
 * record of which texts the program itself wrote.
 */
#include "wellhead/blind_flange.h"

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/flange_bodies.h"
#include "forms/box_text.h"
#include "wellhead/flange_disc_sketch.h"

namespace qv {

namespace {
const FontSpec kFont{kSongTi, 9};
}  // namespace

void 盲法兰重量计算::Design() {
    Form("盲法兰重量计算", 7230, 5835);
    written_.Forget();
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    Frame3.At(0, 0, 7230, 5835).Font(kFont);
    at(Frame1[1], Frame3, 120, 60, 2085, 5655).Caption("输入公称通径");
    flange.bores.Place(Frame1[1], {.left = 150, .top = 270, .width = 1850, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                       api::NominalBore::b2_1_16);
    at(Frame2, Frame3, 2340, 60, 4770, 1065).Caption("选择额定压力");
    flange.pressures.Place(Frame2,
                           {.left = 240, .top = 240, .width = 2200, .height = 240, .rows = 3, .rowStep = 270,
                            .columnStep = 2300, .font = kFont},
                           api::RatedPressure::psi5000);

    Control& sketch = at(Frame1[0], Frame3, 2340, 1200, 4770, 4575);
    // DrawFlangeDisc starts at Line1[1] and returns the first index it left unused, so the dash
    // drawn next lands just past however many lines the disc took.
    int next = DrawFlangeDisc(Line1, 1, sketch, {Text4, Text7, nullptr, Text1, Text2});
    at(Label1[86], sketch, 300, 1980, 150, 240).Caption("￠");
    at(Text7, sketch, 450, 1950, 690, 285);
    at(Text4, sketch, 1620, 120, 660, 285);
    at(Text1, sketch, 2700, 390, 420, 270);
    // The dash joins the hole count (Text1 ends at 3120) to the ￠ of the hole diameter at 3300.
    Line1[next].In(sketch).From(3150, 525, 3270, 525);
    at(Label1[0], sketch, 3300, 420, 150, 225).Caption("￠");
    at(Text2, sketch, 3450, 390, 600, 270);
    at(Label1[2], sketch, 2700, 1230, 870, 240).Caption("输入比重:");
    // The specific gravity defaults to 7.8, and "清 除" leaves it as it is.
    at(Text3, sketch, 3570, 1200, 615, 285).Text("7.8");
    at(Label1[44], sketch, 2700, 1560, 1950, 480).Caption("可输入各种材料的比重进行计算.");
    at(Command19, sketch, 2700, 2280, 735, 345).Caption("显 示");
    at(Command2, sketch, 3570, 2280, 735, 345).Caption("清 除");

    at(Label2[3], sketch, 120, 3790, 780, 240).Caption("本体重量");
    at(Text12, sketch, 900, 3750, 900, 285);
    at(Label1[3], sketch, 1860, 3790, 150, 240).Caption("+");
    at(Label2[4], sketch, 2040, 3790, 1290, 240).Caption("螺栓及螺母重量");
    at(Text11, sketch, 3330, 3750, 900, 285);
    at(Label1[5], sketch, 1860, 4190, 150, 240).Caption("=");
    at(Label2[5], sketch, 2040, 4190, 600, 240).Caption("总重量");
    at(Text13, sketch, 2640, 4150, 900, 285);
    at(Label1[4], sketch, 3600, 4190, 300, 240).Caption("Kg");

    Command19.OnClick([this] { Command19_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

// "显 示": the flange's data, then body, bolting and total weight.
void 盲法兰重量计算::Command19_Click() {
    // The click works on a copy, so the early return below leaves written_ exactly as it was.
    WrittenTexts written = written_;
    std::optional<api::FlangeKey> key = flange.Selected();
    const api::ApiFlange* row = key ? api::FlangeRow(api::ApiFlangeTable, *key) : nullptr;
    // With no table row for this pair, the weight is still computed if the user has changed any of
    // the five boxes since the program last wrote them; otherwise the user is asked for input.
    if (row) {
        written.Write(Text7, PlainText(row->outsideDiameter));
        written.Write(Text4, PlainText(row->thickness));
        written.Write(Text2, PlainText(row->holeDiameter));
        written.Write(Text1, PlainText(row->holes));
        written.Write(Text11, PlainText(row->setWeight));
    } else if (written_.Unchanged({&Text7, &Text4, &Text2, &Text1, &Text11})) {
        // No such flange, and the boxes hold no dimensions the user gave.
        MsgBox("请输入参数");
        return;
    }
    // The lambda reads the boxes anew on each call, so the body weight and the total both use the
    // values just written.
    auto body = [this] { return BlindFlangeBody(Number(Text3), Number(Text7), Number(Text4), Number(Text2), Number(Text1)); };
    Text12.SetText(Format(body(), "0.0"));
    Text13.SetText(Format(body() + Number(Text11), "0.0"));
    // Committing only at the end records the texts written here as the program's own, and only
    // once the calculation has run.
    written_ = written;
}

// "清 除": every box but the specific gravity; the options stay.
void 盲法兰重量计算::Command2_Click() {
    WrittenTexts written = written_;
    // Clearing also goes through the record, so the emptied boxes count as unchanged and a pair
    // without a row then gets the prompt.
    for (Control* box : {&Text7, &Text4, &Text2, &Text1, &Text12, &Text13, &Text11}) written.Write(*box, "");
    written_ = written;
}

QV_REGISTER_WINDOW(盲法兰重量计算)

}  // namespace qv
