/*
 * Computes stud bolt weights for a number of sets on two tabs, one metric and one inch. Design
 * lays out both tabs from one table of control bindings. Each button finds the nut row for the
 * chosen size, computes the stud weight once and derives the one-nut and two-nut totals from it,
 * writing all three with one decimal. A size with no row stops with a message and writes nothing.
 */
#include "weights/stud_bolts.h"

#include <string>
#include <string_view>

#include "common/number_text.h"
#include "engineering/part_weights.h"

namespace qv {

namespace {

const FontSpec kFont{kSongTi, 9};

// The last two characters of a text (UTF-8), where the metric size keeps its diameter: "M16" → "16".
std::string_view LastTwoCharacters(std::string_view text) {
    // Steps back one code point at a time, skipping UTF-8 continuation bytes (10xxxxxx). For "M16"
    // the first step stops at index 2 and the second at index 1, giving "16". An empty text gives
    // an empty view, and a one-character text gives itself.
    std::size_t at = text.size();
    for (int chars = 0; chars < 2 && at > 0; ++chars) {
        do --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return text.substr(at);
}

}  // namespace

void 螺栓螺母重量计算::Design() {
    Form("31.螺栓螺母重量计算", 5640, 3840);
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    auto page = [](Control& c, Control& tab, int index, int left, int top, int width, int height) -> Control& {
        return c.In(tab, index).At(left, top, width, height).Font(kFont);
    };
    SSTab1.At(120, 120, 5400, 3600).Tabs({"公制(GB/T 22513)", "英制(ANSI18.2.2)"}, 0).Font(kFont);

    // Page binds one tab's controls so the loop below lays out both tabs alike; label is that
    // tab's first index into Label1.
    struct Page {
        Control& in;
        Control& out;
        Control& size;
        Control& length;
        Control& sets;
        Control& alone;
        Control& oneNut;
        Control& twoNuts;
        Control& button;
        const char* unit;
        std::vector<std::string> items;
        int label;
    };
    Page pages[] = {
        {Frame1, Frame2, Combo1, Text1, Text2, Text5, Text4, Text3, Command1, "mm",
         {"M16", "M20", "M22", "M24", "M27", "M30", "M33", "M36", "M39", "M42", "M45", "M48", "M50", "M52", "M58", "M64",
          "M70", "M76"},
         0},
        {Frame3, Frame4, Combo2, Text6, Text7, Text10, Text9, Text8, Command4, "英寸",
         {"5/8″", "3/4″", "7/8″", "1", "1-1/8″", "1-1/4″", "1-3/8″", "1-1/2″", "1-5/8″", "1-3/4″", "1-7/8″", "2″",
          "2-1/4″", "2-1/2″", "2-3/4″", "3″"},
         10},
    };
    for (int i = 0; i < 2; ++i) {
        Page& p = pages[i];
        // Each tab uses ten labels, l to l + 9, so the metric tab takes 0 to 9 and the inch tab's
        // base of 10 keeps the two sets of labels apart.
        int l = p.label;
        page(p.in, SSTab1, i, 240, 540, 2400, 2040).Caption("输入参数");
        at(Label1[l], p.in, 180, 420, 600, 240).Caption("规格");
        at(p.size, p.in, 780, 360, 1200, 300).Items(p.items);
        at(Label1[l + 1], p.in, 180, 960, 600, 240).Caption("长度");
        at(p.length, p.in, 780, 930, 1020, 285);
        at(Label1[l + 2], p.in, 1860, 960, 480, 240).Caption(p.unit);
        at(Label1[l + 3], p.in, 180, 1500, 600, 240).Caption("套数");
        at(p.sets, p.in, 780, 1470, 1020, 285);

        page(p.out, SSTab1, i, 2760, 540, 2400, 2040).Caption(i == 0 ? "显示车加工重量" : "显示重量");
        at(Label1[l + 4], p.out, 120, 420, 1020, 240).Caption("单螺栓");
        at(p.alone, p.out, 1140, 390, 840, 285);
        at(Label1[l + 5], p.out, 2040, 420, 300, 240).Caption("Kg");
        at(Label1[l + 6], p.out, 120, 960, 1020, 240).Caption("螺栓及单母");
        at(p.oneNut, p.out, 1140, 930, 840, 285);
        at(Label1[l + 7], p.out, 2040, 960, 300, 240).Caption("Kg");
        at(Label1[l + 8], p.out, 120, 1500, 1020, 240).Caption("螺栓及双母");
        at(p.twoNuts, p.out, 1140, 1470, 840, 285);
        at(Label1[l + 9], p.out, 2040, 1500, 300, 240).Caption("Kg");

        page(p.button, SSTab1, i, 2100, 2820, 1200, 375).Caption("显示重量");
    }
    Command1.OnClick([this] { Command1_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
}

// "显示重量", metric studs: the diameter is read from the last two characters of the size.
void 螺栓螺母重量计算::Command1_Click() {
    // Only the last two characters are read; every size in the metric list has a two-digit
    // diameter.
    double d = LenientNumber(LastTwoCharacters(Combo1.GetText()));
    const MetricNut* row = FindMetricNut(d);
    if (!row) {
        // A size without a nut weight: nothing is computed from a stud of another size.
        MsgBox("请输入参数");
        return;
    }
    double L = LenientNumber(Text1.GetText());
    double n = LenientNumber(Text2.GetText());
    // The stud weight is computed once and fed to both nut totals, as well as being shown on its
    // own.
    double s = MetricStudWeight(d, L, n);
    Text3.SetText(Format(StudsWithTwoNuts(s, n, row->nut), "0.0"));
    Text4.SetText(Format(StudsWithOneNut(s, n, row->nut), "0.0"));
    Text5.SetText(Format(s, "0.0"));
}

// "显示重量", inch studs: the size text picks the diameter and the nut.
void 螺栓螺母重量计算::Command4_Click() {
    // Here the whole size text is the lookup key, so the diameter comes from the row rather than
    // from parsing the text.
    const InchStud* row = FindInchStud(Combo2.GetText());
    if (!row) {
        MsgBox("请输入参数");
        return;
    }
    double L = LenientNumber(Text6.GetText());
    double n = LenientNumber(Text7.GetText());
    double s = InchStudWeight(row->d, L, n);
    Text8.SetText(Format(StudsWithTwoNuts(s, n, row->nut), "0.0"));
    Text9.SetText(Format(StudsWithOneNut(s, n, row->nut), "0.0"));
    Text10.SetText(Format(s, "0.0"));
}

QV_REGISTER_WINDOW(螺栓螺母重量计算)

}  // namespace qv
