#include "threads/tubing_eu.h"

#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/pipe_layout.h"

namespace qv {

namespace {

const Rgb kPink{255, 192, 192};

TubingLayout ExternalUpsetLayout() {
    TubingLayout l;
    l.caption = "外加厚油管螺纹(EU UP TBG)-GB/T9253.2(API 5B)";
    l.clientWidth = 8760;
    l.listRTop = 1320;
    l.frame5Top = 2700;
    l.profileTop = 3000;
    l.r1Left = 4650;
    l.r1Top = 3390;
    l.unitLabelAbove = true;
    l.formDy = 90;
    l.fitDx = -150;
    l.fitDy = 120;
    l.e1Width = 705;
    l.pinDrawing = "assets/pipe/tubing_eu_pin_278.svg";
    l.pinDrawingBox = {3810, 690, 4369, 2730};
    l.baseLabels = true;
    l.couplingDrawing = "assets/pipe/tubing_eu_coupling_312.svg";
    l.couplingDrawingBox = {4140, 690, 3675, 2910};
    l.aaLeft = 1260;
    l.aaTop = 5880;
    l.eeLeft = 4320;
    l.kkLeft = 3780;
    // The first worked example stands right of the coupling drawing's effective-thread plane.
    l.example1 = {5580, 3780};
    l.example2 = {4440, 4470};
    l.example1Text = "举例：3.1/2\"EU完整螺纹长度=13.56+40.41+3.175*2+12.7";
    l.example2Text = "举例：4\"EU孔口镗孔直径=105.764+0.0625*13.56-2.75+2*0.508";
    return l;
}

}  // namespace

外加厚油管螺纹::外加厚油管螺纹() : TubingThreadWindow("外加厚油管螺纹", tubing::ExternalUpset, ExternalUpsetLayout()) {}

// Under "内孔直径" the derived bore; the table's DD and the summed complete thread length are
// working values beside the window, right of its client area.
void 外加厚油管螺纹::DesignBoreBoxes() {
    pipe_layout::BoxOn(Text8, SSTab1, 3, 7080, 5970, 675).Back(kPink);
    DD.At(8790, 5190, 675, 285).FontSize(pipe_layout::kPoints).Back(kPink);
    Text6.At(8820, 5610, 855, 285).FontSize(pipe_layout::kPoints).Back(kPink);
}

void 外加厚油管螺纹::AfterCouplingRows(const tubing::CouplingRow& row) {
    Text6.SetText(std::string(row.completeLength));
    Text8.SetText(Format(tubing::BoreAtInnerEnd(Number(CC), Number(KK)), "0.000"));
}

QV_REGISTER_WINDOW(外加厚油管螺纹)

}  // namespace qv
