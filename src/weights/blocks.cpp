/*
 * Builds a weight window with two panels of the same layout, one for a tee block and one for a
 * cross block, and computes each block's weight from its sizes, bores, gravity and piece count.
 * Design walks a table of the two panels' controls, drawing each picture and placing the size and
 * bore boxes on it. Each panel's calculate handler reads only its own boxes, converts the weight
 * when the inch option is checked and shows three decimals. Each panel's clear handler restores
 * that panel's starting values.
 */
#include "weights/blocks.h"

#include "common/number_text.h"
#include "engineering/part_weights.h"
#include "forms/box_text.h"
#include "weights/sketch_place.h"

namespace qv {

namespace {
const FontSpec kFont{kSongTi, 9};
}  // namespace

void 矩形类重量计算::Design() {
    Form("53.矩形类重量计算", 7440, 6360);
    // Both panels share one counter. Each panel takes six labels, two diameter marks then four
    // captions, so the tee uses Label1[0] to [5] and the cross [6] to [11].
    int label = 0;
    auto text = [&](Control& frame, const char* caption, int left, int top, int width = 900) -> Control& {
        return Label1[label++].In(frame).At(left, top, width, 240).Caption(caption).Font(kFont);
    };
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    struct Block {
        Control& frame;
        Control& picture;
        const char* caption;
        const char* resource;
        int top;
        Control& A;
        Control& B;
        Control& T;
        Control& vertical;    // branch or through bore, above the block
        Control& horizontal;  // run or cross bore, at the right
        Control& pieces;
        Control& gravity;
        Control& result;
        Control& mm;
        Control& inch;
        Control& calculate;
        Control& clear;
    };
    Block blocks[] = {
        {Frame1[6], Image1[0], "三通重量计算", "assets/weights/block_tee.svg", 60, txtw60, txtw61, txtw62, txtText1, txtText2,
         txtText5, txtw63, txtw64, Option34, Option33, Commandw60, Command4},
        {Frame1[0], Image1[1], "四通重量计算", "assets/weights/block_cross.svg", 3180, txtText28, txtText27, txtText26, txtText29,
         txtText30, txtText23, txtText25, txtText24, Option2, Option1, Command1, Command2},
    };
    for (Block& b : blocks) {
        // Frames are 3000 twips tall at tops 60 and 3180, which leaves 120 twips between the
        // panels.
        Control& f = b.frame.At(120, b.top, 7200, 3000).Caption(b.caption).Font(kFont);
        Control& p = b.picture.In(f).At(120, 300, 4500, 2400).Image(b.resource);
        OnSketch(b.A, f, p, 150, 14).Font(kFont);
        OnSketch(b.B, f, p, 26, 94).Font(kFont);
        // Bore boxes start at "0", the same value the clear handlers put back.
        OnSketch(b.vertical, f, p, 198, 34, 555).Font(kFont).Text("0");
        DiameterMark(Label1[label++], f, p, 198, 34, 555);
        // DiameterMark's result is not kept, so the label it just took is reached again through
        // label - 1 to set its font.
        Label1[label - 1].Font(kFont);
        OnSketch(b.horizontal, f, p, 286, 94, 480).Font(kFont).Text("0");
        DiameterMark(Label1[label++], f, p, 286, 94, 480);  // clear of the side bore's line
        Label1[label - 1].Font(kFont);

        // Millimetres are chosen at start; the gravity box starts at 7.8 and the pieces box at 1.
        at(b.mm, f, 4800, 300, 720, 255).Caption("mm").Checked();
        at(b.inch, f, 5700, 300, 840, 255).Caption("英寸");
        text(f, "输入厚度", 4800, 735);
        at(b.T, f, 5760, 705, 900, 285);
        text(f, "输入比重", 4800, 1125);
        at(b.gravity, f, 5760, 1095, 900, 285).Text("7.8");
        text(f, "输入只数", 4800, 1515);
        at(b.pieces, f, 5760, 1485, 900, 285).Text("1");
        at(b.result, f, 4800, 2025, 1275, 285);
        text(f, "Kg", 6120, 2055, 300);
        at(b.calculate, f, 4800, 2460, 840, 360).Caption("计 算");
        at(b.clear, f, 5760, 2460, 840, 360).Caption("清 除");
    }
    Commandw60.OnClick([this] { Commandw60_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

// "计 算" of the tee; the pieces count is held in single precision.
void 矩形类重量计算::Commandw60_Click() {
    double D1 = LenientNumber(txtText1.GetText());
    double D2 = LenientNumber(txtText2.GetText());
    float n = ToSingle(LenientNumber(txtText5.GetText()));
    double A = LenientNumber(txtw60.GetText());
    double B = LenientNumber(txtw61.GetText());
    double T = LenientNumber(txtw62.GetText());
    double rho = LenientNumber(txtw63.GetText());
    double w = BlockTeeWeight(A, B, T, D1, D2, n, rho);
    // The mm option writes the weight as is, and the inch option multiplies it by
    // kCubicInchFactor. With neither checked, the result box keeps its old text, which Reformat
    // still rounds to three decimals.
    if (Option34.IsChecked()) txtw64.SetText(PlainText(w));
    if (Option33.IsChecked()) txtw64.SetText(PlainText(w * kCubicInchFactor));
    Reformat(txtw64, "0.000");
}

// "计 算" of the cross; its weight is held in single precision.
void 矩形类重量计算::Command1_Click() {
    double n = LenientNumber(txtText23.GetText());
    double rho = LenientNumber(txtText25.GetText());
    double T = LenientNumber(txtText26.GetText());
    double B = LenientNumber(txtText27.GetText());
    double A = LenientNumber(txtText28.GetText());
    double Dv = LenientNumber(txtText29.GetText());
    double Dh = LenientNumber(txtText30.GetText());
    double w = BlockCrossWeight(A, B, T, Dv, Dh, n, rho);
    // The weight is narrowed to single only after the inch conversion, so the multiplication
    // itself is done in double.
    if (Option2.IsChecked()) txtText24.SetText(SingleText(ToSingle(w)));
    if (Option1.IsChecked()) txtText24.SetText(SingleText(ToSingle(w * kCubicInchFactor)));
    Reformat(txtText24, "0.000");
}

// "清 除" of the tee: one piece, bores 0.
void 矩形类重量计算::Command4_Click() {
    // Sizes and result are emptied, the bores set back to 0 and pieces to 1; the gravity box keeps
    // its value.
    for (Control* box : {&txtw60, &txtw61, &txtw62, &txtw64}) box->SetText("");
    for (Control* box : {&txtText1, &txtText2}) box->SetText("0");
    txtText5.SetText("1");
}

// "清 除" of the cross: the same starting values as the tee's, with the gravity box again left as it
// is.
void 矩形类重量计算::Command2_Click() {
    for (Control* box : {&txtText28, &txtText27, &txtText26, &txtText24}) box->SetText("");
    for (Control* box : {&txtText29, &txtText30}) box->SetText("0");
    txtText23.SetText("1");
}

QV_REGISTER_WINDOW(矩形类重量计算)

}  // namespace qv
