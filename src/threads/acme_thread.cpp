#include "threads/acme_thread.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "engineering/measuring_wires.h"
#include "forms/caption_width.h"
#include "threads/thread_layout.h"

namespace qv {

namespace {

using thread_layout::Box;
using thread_layout::Note;
using thread_layout::Text;

// The window's text is 宋体 9 pt throughout: its boxes are 270 twips high.
constexpr double kPoints = 9;

// A small deviation sign ("0", "+", "-") beside a tolerance box.
Control& Sign(Control& label, Control& container, int left, int top, std::string caption) {
    return label.In(container).At(left, top, 135, 195).Caption(std::move(caption)).FontSize(kPoints);
}

const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";

}  // namespace

void ACME螺纹::Design() {
    // The wear limits of the plug gauges stand below the tab control: the window is tall enough
    // to show them, side by side under the gauge frame.
    Form("21.ACME螺纹(ASME B1.5-1997)", 12795, 8550);
    SSTab1.At(0, 0, 12795, 6525).Tabs({"外螺纹参数(ACME螺纹)", "内螺纹参数(ACME螺纹)"}, 1).FontSize(kPoints);
    DesignExternalPage();
    DesignInternalPage();
    lblWear[0].At(6840, 8100, CaptionWidth("磨损极限"), 255).Caption("磨损极限").FontSize(kPoints);
    Text10.At(7680, 8040, 1035, 285).FontSize(kPoints);
    lblWear[1].At(9840, 8130, CaptionWidth("磨损极限"), 255).Caption("磨损极限").FontSize(kPoints);
    Text11.At(10680, 8085, 1035, 285).FontSize(kPoints);

    Command101.OnClick([this] { Command101_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    txtsz10.OnChange([this] { txtsz10_Change(); }, {&txtsz30});
    Command10.OnClick([this] { Command10_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    txtT1.OnChange([this] { txtT1_Change(); }, {&txtT2});
}

// ---------------------------------------------------------------------------- page 0

void ACME螺纹::DesignExternalPage() {
    // Best wire and lead angle.
    Frame4.In(SSTab1, 0).At(300, 510, 5805, 855).Caption("三针直径计算").FontSize(kPoints);
    Text(Label1[0], Frame4, 90, 405, "输入螺距");
    Box(txtsz10, Frame4, 870, 360, 615, 285);
    Text(Label1[1], Frame4, 1530, 405, "牙/英寸");
    Note(Label1[2], Frame4, 2250, 300, 585, 450, "计算理论三针");
    Box(txtsz30, Frame4, 2880, 360, 825, 285);
    Note(Label1[3], Frame4, 3885, 300, 765, 450, "螺纹升角(度)");
    Box(Text101, Frame4, 4740, 360, 855, 285);

    // Nominal size as a mixed inch fraction, threads per inch, wire.
    Frame3[17].In(SSTab1, 0).At(300, 1500, 5805, 1170).Caption("输入螺纹尺寸(牙形角29°)").FontSize(kPoints);
    Note(Label1[4], Frame3[17], 90, 390, 405, 450, "公称直径");
    Box(txtText24, Frame3[17], 540, 480, 495);
    Text(Label1[5], Frame3[17], 1080, 510, "-");
    Box(txtText55, Frame3[17], 1260, 300, 495);
    Line1[0].In(Frame3[17]).From(1890, 480, 1590, 780);
    Box(txtText23, Frame3[17], 1890, 660, 495);
    Text(Label1[6], Frame3[17], 2430, 510, "英寸");
    Text(Label1[7], Frame3[17], 2970, 270, "螺距");
    Box(txtw4, Frame3[17], 2880, 510, 555);
    Text(Label1[8], Frame3[17], 3480, 540, "牙/寸");
    Note(Label1[9], Frame3[17], 4020, 195, 1665, 195, "实际三针≥理论三针").Tip(kWireTip);
    Note(Label1[10], Frame3[17], 4020, 450, 405, 600, "选择实际三针");
    Box(txtd01, Frame3[17], 4500, 540, 1035, 300).Items(MeasuringWireItems());

    // Class and command buttons.
    Frame3[19].In(SSTab1, 0).At(3660, 2760, 2430, 720).Caption("选择螺纹公差级别").FontSize(kPoints);
    Op1.In(Frame3[19]).At(240, 330, 555, 285).Caption("2G").FontSize(kPoints).Checked();
    Op2.In(Frame3[19]).At(930, 330, 555, 285).Caption("3G").FontSize(kPoints);
    Op3.In(Frame3[19]).At(1620, 330, 555, 285).Caption("4G").FontSize(kPoints);
    Frame3[18].In(SSTab1, 0).At(3660, 3570, 2445, 750).Caption("命令").FontSize(kPoints);
    Command5.In(Frame3[18]).At(150, 300, 690, 330).Caption("先清除").FontSize(kPoints);
    Command101.In(Frame3[18]).At(870, 300, 690, 330).Caption("计算").FontSize(kPoints);
    Command6.In(Frame3[18]).At(1590, 300, 690, 330).Caption("打印").FontSize(kPoints);

    // Which three-wire value the page shows.
    Option3.In(SSTab1, 0).At(6600, 660, 2160, 570).Caption("不考虑螺纹升角的三针M值").FontSize(kPoints).Checked();
    Option4.In(SSTab1, 0).At(8880, 630, 3615, 630)
        .Caption("考虑螺纹升角的三针M值(在螺纹升角>3度时启用大螺旋角三针测量的方法)")
        .FontSize(kPoints);

    // The profile with the widths of its flats and its height.
    Frame2.In(SSTab1, 0).At(270, 2760, 3195, 1575).Caption("螺纹牙形").FontSize(kPoints);
    imgProfile.In(Frame2).At(60, 240, 3075, 930).Image("assets/threads/acme_profile.svg");
    Box(w18, Frame2, 1122, 690, 585);
    Box(Text1, Frame2, 1877, 570, 585);
    Text(Label1[11], Frame2, 90, 1245, "(大径-小径)/2=");
    Box(w17, Frame2, 1350, 1200, 735);

    // Limits of the external thread and the three-wire value.
    Fra32[0].In(SSTab1, 0).At(270, 4410, 5835, 1845).Caption("外螺纹参数").FontSize(kPoints);
    struct Row {
        const char* caption;
        int top;
        TextBox &max, &min, &mm, &tol;
    };
    const Row rows[] = {{"大径", 360, w5, w6, w7, w8}, {"中径", 810, w9, w10, w11, w12}, {"小径", 1260, w13, w14, w15, w16}};
    int label = 12;
    for (const Row& row : rows) {
        Text(Label1[label++], Fra32[0], 60, row.top + 30, row.caption);
        Box(row.max, Fra32[0], 480, row.top, 615);
        Text(Label1[label++], Fra32[0], 1125, row.top + 30, "-");
        Box(row.min, Fra32[0], 1230, row.top, 615);
        Text(Label1[label++], Fra32[0], 1875, row.top + 30, "英寸");
        Box(row.mm, Fra32[0], 2295, row.top, 705);
        Sign(Label1[label++], Fra32[0], 3045, row.top - 60, "0");
        Sign(Label1[label++], Fra32[0], 3045, row.top + 150, "-");
        Box(row.tol, Fra32[0], 3180, row.top + 90, 555);
        Text(Label1[label++], Fra32[0], 3765, row.top + 60, "mm");
    }
    Line1[1].In(Fra32[0]).From(4080, 240, 4080, 1740);
    Text(Label1[label++], Fra32[0], 4200, 330, "三针测量M值");
    Box(w50, Fra32[0], 4200, 630, 855);
    Sign(Label1[label++], Fra32[0], 5085, 570, "0");
    Sign(Label1[label++], Fra32[0], 5085, 780, "-");
    Box(w51, Fra32[0], 5220, 720, 555);
    Text(Label1[label++], Fra32[0], 5295, 1050, "mm");

    // GO ring gauge: the section of the ring, its sizes, and the terms of each size.
    Frame7.In(SSTab1, 0).At(6360, 1290, 6135, 2535).Caption("通端--环规参数及计算过程").FontSize(kPoints);
    imgGoRing.In(Frame7).At(120, 330, 960, 2040).Image("assets/threads/acme_ring_gauge.svg");
    Text(lblGo[0], Frame7, 1320, 360, "大径:≥");
    Box(Text70, Frame7, 1980, 300, 825);
    Text(lblGo[1], Frame7, 1350, 810, "中径:");
    Text(lblGo[2], Frame7, 2070, 930, "+");
    Box(Text24, Frame7, 2220, 810, 645);
    Box(Text39, Frame7, 1230, 1050, 765);
    Text(lblGo[3], Frame7, 1350, 1410, "小径:");
    Text(lblGo[4], Frame7, 2070, 1560, "+");
    Box(Text23, Frame7, 2220, 1470, 645);
    Box(Text32, Frame7, 1230, 1650, 765);
    Line1[2].In(Frame7).From(3000, 150, 3000, 2535);
    Line1[3].In(Frame7).From(3000, 780, 6135, 780);
    Line1[4].In(Frame7).From(3000, 1410, 6135, 1410);
    Text(lblGo[5], Frame7, 3390, 840, "中径");
    Text(lblGo[6], Frame7, 4260, 840, "-偏差");
    Text(lblGo[7], Frame7, 5175, 840, "-1.5*TR");
    Text(lblGo[8], Frame7, 3060, 1080, "=");
    Box(Text28, Frame7, 3210, 1050, 795);
    Box(Text29, Frame7, 4140, 1050, 705);
    Box(Text33, Frame7, 5130, 1050, 705);
    Text(lblGo[9], Frame7, 3390, 1500, "小径");
    Text(lblGo[10], Frame7, 4140, 1500, "-0.5*间隙");
    Text(lblGo[11], Frame7, 3060, 1740, "=");
    Box(Text34, Frame7, 3210, 1710, 795);
    Box(Text36, Frame7, 4140, 1710, 705);
    Text(lblGo[12], Frame7, 3390, 2130, "-tdr");
    Box(Text4, Frame7, 4140, 2100, 705);

    // NOT-GO ring gauge.
    Frame8[0].In(SSTab1, 0).At(6360, 3900, 6135, 2355).Caption("止端--螺纹环规及计算过程").FontSize(kPoints);
    imgNotGoRing.In(Frame8[0]).At(120, 330, 960, 1860).Image("assets/threads/acme_ring_gauge.svg");
    Text(lblNotGo[0], Frame8[0], 1320, 360, "大径:≥");
    Box(Text5, Frame8[0], 1980, 300, 825);
    Text(lblNotGo[1], Frame8[0], 1350, 810, "中径:");
    Text(lblNotGo[2], Frame8[0], 2070, 930, "+");
    Box(Text120, Frame8[0], 2220, 810, 645);
    Box(Text110, Frame8[0], 1230, 1050, 765);
    Text(lblNotGo[3], Frame8[0], 1350, 1410, "小径:");
    Text(lblNotGo[4], Frame8[0], 2070, 1560, "+");
    Box(Text19, Frame8[0], 2220, 1470, 645);
    Box(Text140, Frame8[0], 1230, 1650, 765);
    Line1[5].In(Frame8[0]).From(3000, 150, 3000, 2355);
    Line1[6].In(Frame8[0]).From(3000, 780, 6135, 780);
    Text(lblNotGo[5], Frame8[0], 3390, 840, "中径");
    Text(lblNotGo[6], Frame8[0], 4260, 840, "-偏差");
    Text(lblNotGo[7], Frame8[0], 5220, 840, "-公差");
    Text(lblNotGo[8], Frame8[0], 3060, 1080, "=");
    Box(Text44, Frame8[0], 3210, 1050, 795);
    Box(Text45, Frame8[0], 4140, 1050, 705);
    Box(Text46, Frame8[0], 5130, 1050, 705);
}

// ---------------------------------------------------------------------------- page 1

void ACME螺纹::DesignInternalPage() {
    Frame9.In(SSTab1, 1).At(360, 480, 1860, 1185).Caption("三针直径计算").FontSize(kPoints);
    Text(Label1[40], Frame9, 90, 345, "输入螺距");
    Box(txtT1, Frame9, 870, 300, 525, 285);
    Note(Label1[41], Frame9, 1425, 255, 405, 450, "牙/英寸");
    Text(Label1[42], Frame9, 90, 795, "理论三针");
    Box(txtT2, Frame9, 870, 750, 825, 285);

    Frame10[19].In(SSTab1, 1).At(2340, 480, 1110, 1185).Caption("选择公差").FontSize(kPoints);
    Op10.In(Frame10[19]).At(270, 285, 615, 255).Caption("2G").FontSize(kPoints).Checked();
    Op20.In(Frame10[19]).At(270, 585, 615, 255).Caption("3G").FontSize(kPoints);
    Op30.In(Frame10[19]).At(270, 885, 615, 255).Caption("4G").FontSize(kPoints);

    Frame11[18].In(SSTab1, 1).At(3600, 480, 1815, 1185).Caption("命令").FontSize(kPoints);
    Command4.In(Frame11[18]).At(120, 270, 735, 810).Caption("先清除").FontSize(kPoints);
    Command10.In(Frame11[18]).At(960, 270, 735, 375).Caption("后计算").FontSize(kPoints);
    Command2.In(Frame11[18]).At(960, 705, 735, 375).Caption("打 印").FontSize(kPoints);
    Command1.In(SSTab1, 1).At(5535, 570, 660, 1095).Caption("ACME螺纹有关资料").FontSize(kPoints);

    Frame8[17].In(SSTab1, 1).At(330, 1740, 5955, 930).Caption("输入螺纹尺寸(牙形角29°)").FontSize(kPoints);
    Note(Label1[43], Frame8[17], 60, 300, 405, 450, "公称直径");
    Box(txtw100, Frame8[17], 480, 450, 450);
    Text(Label1[44], Frame8[17], 960, 480, "-");
    Box(txtw200, Frame8[17], 1110, 270, 450);
    Line1[10].In(Frame8[17]).From(1680, 450, 1410, 750);
    Box(txtw300, Frame8[17], 1680, 600, 450);
    Text(Label1[45], Frame8[17], 2160, 480, "英寸");
    Text(Label1[46], Frame8[17], 2730, 240, "螺距");
    Box(txtw400, Frame8[17], 2640, 480, 555);
    Text(Label1[47], Frame8[17], 3225, 510, "牙/寸");
    Note(Label1[48], Frame8[17], 3840, 255, 405, 600, "选择实际三针").Tip(kWireTip);
    Box(txtd02, Frame8[17], 4260, 465, 915, 300).Items(MeasuringWireItems());
    Text(Label1[49], Frame8[17], 5175, 240, "螺纹升角");
    Box(Text2, Frame8[17], 5220, 510, 660);

    Fra32[1].In(SSTab1, 1).At(315, 2715, 4305, 1635).Caption("内螺纹参数").FontSize(kPoints);
    struct Row {
        const char* caption;
        int top;
        TextBox &min, &max, &mm, &tol;
    };
    const Row rows[] = {{"大径", 360, w20, w21, w22, w23}, {"中径", 780, w24, w25, w26, w27}, {"小径", 1200, w28, w29, w30, w31}};
    int label = 50;
    for (const Row& row : rows) {
        Text(Label1[label++], Fra32[1], 60, row.top + 30, row.caption);
        Box(row.min, Fra32[1], 450, row.top, 615);
        Text(Label1[label++], Fra32[1], 1095, row.top + 30, "-");
        Box(row.max, Fra32[1], 1200, row.top, 615);
        Text(Label1[label++], Fra32[1], 1845, row.top + 30, "英寸");
        Box(row.mm, Fra32[1], 2265, row.top, 675);
        Sign(Label1[label++], Fra32[1], 2985, row.top - 120, "+");
        Sign(Label1[label++], Fra32[1], 2985, row.top + 90, "0");
        Box(row.tol, Fra32[1], 3120, row.top - 105, 555);
        Text(Label1[label++], Fra32[1], 3720, row.top + 60, "mm");
    }

    Frame12.In(SSTab1, 1).At(4635, 2715, 1650, 1635).FontSize(kPoints);
    Option1.In(Frame12).At(90, 150, 1500, 600).Caption("不考虑螺纹升角的三针M值").FontSize(kPoints).Checked();
    Option2.In(Frame12).At(90, 780, 1500, 780).Caption("考虑螺纹升角的三针M值(在螺纹升角>3度时启用)").FontSize(kPoints);

    DesignPlugGauges();

    Image1.In(SSTab1, 1).At(330, 4440, 5955, 1950).Image("assets/threads/acme_designations.svg");
    Image2.In(SSTab1, 1).At(6540, 3480, 5910, 2940).Image("assets/threads/acme_basic_profile.svg");
}

// The GO gauge (left) and the NOT-GO gauge (right) drawn side by side, each size on its sketch.
void ACME螺纹::DesignPlugGauges() {
    Control& f = Frame3[11];
    f.In(SSTab1, 1).At(6540, 510, 5910, 2850).Caption("螺纹规参数").FontSize(kPoints);
    imgPlugGauges.In(f).At(0, 300, 5910, 2520).Image("assets/threads/acme_plug_gauges.svg");
    Text(lblPlug[0], f, 2160, 240, "螺通规");
    Text(lblPlug[1], f, 3180, 240, "螺止规");
    // GO
    Text(lblPlug[2], f, 390, 450, "大径");
    Box(A1, f, 180, 690, 765);
    Sign(lblPlug[3], f, 960, 660, "0");
    Sign(lblPlug[4], f, 960, 870, "-");
    Box(A4, f, 1080, 780, 615);
    Text(lblPlug[5], f, 945, 1170, "螺纹长度");
    Box(A2, f, 1065, 1425, 540);
    Text(lblPlug[6], f, 2205, 1020, "小径");
    Box(A11, f, 2115, 1260, 765);
    Text(lblPlug[7], f, 585, 1935, "中径");
    Box(A7, f, 1035, 1905, 915);
    Sign(lblPlug[8], f, 2010, 1845, "0");
    Sign(lblPlug[9], f, 2010, 2055, "-");
    Box(A10, f, 2160, 1980, 615);
    Text(lblPlug[10], f, 330, 2295, "三针M值");
    Box(w32, f, 1035, 2265, 915, 285);
    Sign(lblPlug[11], f, 2010, 2265, "0");
    Sign(lblPlug[12], f, 2010, 2475, "-");
    Box(Text3, f, 2160, 2400, 615);
    // NOT-GO
    Text(lblPlug[13], f, 4170, 405, "大径");
    Box(A5, f, 3960, 645, 780);
    Sign(lblPlug[14], f, 4755, 615, "0");
    Sign(lblPlug[15], f, 4755, 825, "-");
    Box(A13, f, 4890, 780, 615);
    Text(lblPlug[16], f, 3105, 1020, "小径");
    Box(A8, f, 3105, 1260, 615);
    Text(lblPlug[17], f, 3915, 1170, "螺纹长度");
    Box(A6, f, 3990, 1425, 615);
    Text(lblPlug[18], f, 3285, 1860, "中径");
    Box(A3, f, 3735, 1830, 870);
    Sign(lblPlug[19], f, 4635, 1770, "0");
    Sign(lblPlug[20], f, 4635, 1980, "-");
    Box(A12, f, 4770, 1920, 615);
    Text(lblPlug[21], f, 3060, 2220, "三针M值");
    Box(w33, f, 3735, 2190, 870, 285);
    Sign(lblPlug[22], f, 4635, 2205, "0");
    Sign(lblPlug[23], f, 4635, 2415, "-");
    Box(Text7, f, 4770, 2370, 615);
}

// ---------------------------------------------------------------------------- the window

// Start values: the smallest wire on both pages.
void ACME螺纹::Form_Load() {
    txtd01.SetText("0.118");
    txtd02.SetText("0.118");
}

namespace {

// The theoretical best wire of a 29° thread while its threads per inch are typed (single
// precision). A count that reads as 0 (empty, "0", letters) has no wire: the box is emptied.
void ShowBestWire(const Control& tpiBox, Control& resultBox, std::string_view pattern) {
    const float n = ToSingle(LenientNumber(tpiBox.GetText()));
    if (n == 0) {
        resultBox.SetText("");
        return;
    }
    const float wire = ToSingle(BestWire(25.4 / static_cast<double>(n), 29, 3.1415));
    resultBox.SetText(SignedSingleText(wire));
    resultBox.SetText(FormatText(resultBox.GetText(), pattern));
}

void Clear(std::initializer_list<Control*> boxes) {
    for (Control* box : boxes) box->SetText("");
}

}  // namespace

void ACME螺纹::txtsz10_Change() { ShowBestWire(txtsz10, txtsz30, "0.000"); }
void ACME螺纹::txtT1_Change() { ShowBestWire(txtT1, txtT2, "0.0000"); }

// External page: limits, profile, lead angle and three-wire value; the ring-gauge frames keep
// the last calculation.
void ACME螺纹::Command5_Click() {
    Clear({&w5, &w6, &w7, &w8, &w9, &w10, &w11, &w12, &w13, &w14, &w15, &w16, &w17, &w18, &Text1, &Text101,
           &w50, &w51});
}

// Internal page: limits, gauges and wear limits; the lead angle stays.
void ACME螺纹::Command4_Click() {
    Clear({&w20, &w21, &w22, &w23, &w24, &w25, &w26, &w27, &A1, &w31, &A2, &A3, &A4, &A11, &Text11, &A10, &A7,
           &A12, &A8, &A5, &A13, &Text7, &Text10, &w30, &A6, &w32, &w33, &w29, &w28, &Text3});
}

void ACME螺纹::Command6_Click() { PrintForm(); }
void ACME螺纹::Command2_Click() { PrintForm(); }

void ACME螺纹::Command1_Click() { OpenWindow("ACME螺纹有关资料"); }

QV_REGISTER_WINDOW(ACME螺纹)

}  // namespace qv
