/*
 * Builds the non-upset window's layout (caption, positions, drawings and worked examples) and
 * hands it, with the NonUpset tables, to the shared TubingThreadWindow build, which does all the
 * drawing and list handling.
 */
#include "threads/tubing_nu.h"

namespace qv {

namespace {

TubingLayout NonUpsetLayout() {
    TubingLayout l;
    l.caption = "油管螺纹(NU-TBG)-GB/T9253.2-1999(API 5B)";
    l.clientWidth = 8745;
    l.listRTop = 1050;
    l.frame5Top = 2610;
    l.profileTop = 2940;
    l.r1Left = 4410;
    l.r1Top = 2970;
    // False also makes the make-up page draw all eight leaders, including the one to the gauge
    // plane.
    l.unitLabelAbove = false;
    // Zero offsets leave the form and make-up pages at the shared build's base coordinates.
    l.formDy = 0;
    l.fitDx = 0;
    l.fitDy = 0;
    l.e1Width = 825;
    l.pinDrawing = "assets/pipe/tubing_nu_pin_278.svg";
    l.pinDrawingBox = {3720, 660, 3885, 2805};
    l.baseLabels = false;
    l.couplingDrawing = "assets/pipe/tubing_nu_coupling_278.svg";
    l.couplingDrawingBox = {4200, 840, 3495, 2700};
    l.aaLeft = 1170;
    l.aaTop = 5910;
    l.eeLeft = 4200;
    l.kkLeft = 3900;
    // The first worked example stands right of the coupling drawing's effective-thread plane.
    l.example1 = {5580, 3750};
    l.example2 = {4500, 4440};
    l.example1Text = "举例：3.1/2\"NU完整螺纹长度=11.33+42.34+2.54*2+12.7";
    l.example2Text = "举例：4.1/2\"NU孔口镗孔直径=112.114+0.0625*13.56-2.75+2*0.508";
    return l;
}

}  // namespace

不加厚油管螺纹::不加厚油管螺纹() : TubingThreadWindow("不加厚油管螺纹", tubing::NonUpset, NonUpsetLayout()) {}

QV_REGISTER_WINDOW(不加厚油管螺纹)

}  // namespace qv
