#include "wellhead/api_part_weights.h"

#include <string>

#include "wellhead/casing_head_sketch.h"
#include "wellhead/part_sketch.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
const FontSpec kFont{kSongTi, kPoints};

// Width of a one-line label: a CJK character is as wide as the font is high, Latin half of it.
int TextWidth(const std::string& text) {
    int width = 60;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            width += 100;
            i += 1;
        } else {
            width += 185;
            i += (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
        }
    }
    return width;
}

}  // namespace

void API产品类重量计算I::Design() {
    nextLabel_ = 0;
    nextLine_ = 0;
    Form("17.API产品类重量计算I", 6840, 8040);
    SSTab1.At(0, -30, 6885, 8070)
        .Tabs({"油管头", "油管挂", "阀体", "节流阀", "套管头", "组合阀", "阀板"}, 1)
        .Font(kFont);
    Frame1[0].In(SSTab1, 0).At(540, 780, 5835, 6675).Font(kFont);
    Frame1[1].In(SSTab1, 1).At(270, 660, 6120, 2745).Font(kFont);
    Frame1[5].In(SSTab1, 1).At(300, 4170, 6120, 2865).Caption("阀杆").Font(kFont);
    Frame1[2].In(SSTab1, 2).At(360, 1230, 6135, 4215).Font(kFont);
    Frame1[3].In(SSTab1, 3).At(330, 690, 6135, 7035).Font(kFont);
    Frame1[4].In(SSTab1, 4).At(420, 540, 6135, 4260).Font(kFont);
    Frame2.In(SSTab1, 4).At(420, 4890, 6120, 2925).Caption("焊颈法兰重量计算").Font(kFont);
    Frame1[6].In(SSTab1, 5).At(450, 1440, 5985, 4635).Font(kFont);
    Frame3.In(SSTab1, 6).At(300, 780, 6285, 6135).Font(kFont);

    DesignTubingHead();
    DesignHanger();
    DesignStem();
    DesignValveBody();
    DesignChoke();
    DesignCasingHead();
    DesignWeldNeck();
    DesignCombinationValve();
    DesignGatePlate();

    Commandw80.OnClick([this] { Commandw80_Click(); });
    Commandw81.OnClick([this] { Commandw81_Click(); });
    CommandA.OnClick([this] { CommandA_Click(); });
    Commandb.OnClick([this] { Commandb_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command30.OnClick([this] { Command30_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command12.OnClick([this] { Command12_Click(); });
    Command13.OnClick([this] { Command13_Click(); });
    Command85.OnClick([this] { Command85_Click(); });
    Command86.OnClick([this] { Command86_Click(); });
    Command10.OnClick([this] { Command10_Click(); });
    Command11.OnClick([this] { Command11_Click(); });
    Command101.OnClick([this] { Command101_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2q.OnClick([this] { Command2q_Click(); });
    Command1q.OnClick([this] { Command1q_Click(); });
    Text11.OnChange([this] { Text11_Change(); });
    Text67.OnChange([this] { Text67_Change(); });
}

// ---------------------------------------------------------------------------- tubing head

void API产品类重量计算I::DesignTubingHead() {
    Control& f = Frame1[0];
    auto box = [&](Control& c, int left, int top, int width = 735, int height = 285) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };
    // The diameter mark just left of a diameter box.
    auto dia = [&](Control& c, int left, int top, int width = 735, int height = 285) -> Control& {
        label("￠", left - 180, top + 30).At(left - 180, top + 30, 180, 240);
        return box(c, left, top, width, height);
    };

    PartSketch k(Line1, nextLine_, f);
    // Outline: top flange, upper neck, body with its flats, lower neck, bottom flange.
    k.Rect(1380, 1590, 1920, 3390);
    k.Rect(1920, 1890, 2400, 3090);
    k.Rect(2400, 1710, 3300, 3270);
    k.Rect(3300, 1950, 3780, 3030);
    k.Rect(3780, 1530, 4500, 3450);
    // Bores: top, through, bottom.
    k.Rect(1380, 2220, 2040, 2820);
    k.Rect(2040, 2340, 3660, 2670);
    k.Rect(3660, 2160, 4500, 2850);
    // Cut walls above and below the bores.
    k.Hatch(1380, 1590, 1920, 2220);
    k.Hatch(1380, 2820, 1920, 3390);
    k.Hatch(2040, 1890, 2400, 2340);
    k.Hatch(2040, 2670, 2400, 3090);
    k.Hatch(2400, 1710, 3300, 2340);
    k.Hatch(2400, 2670, 3300, 3270);
    k.Hatch(3300, 1950, 3660, 2340);
    k.Hatch(3300, 2670, 3660, 3030);
    k.Hatch(3780, 1530, 4500, 2160);
    k.Hatch(3780, 2850, 4500, 3450);
    // Top flange thickness above it. Left of it, as at the bottom end: the top bore's diameter
    // through its box between extension lines from the bore's walls, and the flange's outside
    // diameter further out between extension lines from its faces, through its own box only.
    k.HDim(txtw70, 1380, 1920, 1050);
    k.L(txtw70, 1380, 1560, 1380, 960);
    k.L(txtw70, 1920, 1560, 1920, 960);
    k.VDimWithExtensions(txtw71, 1000, 2220, 2820, 940, 1350);
    k.VDimWithExtensions(txtw72, 430, 1590, 3390, 370, 1350);
    k.HDim(Text19, 1380, 2040, 3540);
    // Necks, body and bottom flange diameters on leaders above, flats, lengths below.
    k.L(txtw74, 2160, 1890, 2330, 520);  // left of the "￠" below

    k.L(txtw75, 3540, 1950, 3240, 920);
    k.L(txtw76, 2850, 1710, 3240, 1340);
    k.L(P5, 3240, 1710, 3720, 650);  // clear of the body's box, under its caption on to the box
    k.L(P5, 3720, 650, 4490, 650);
    k.HDim(txtw77, 2400, 3300, 3360);
    k.L(txtw77, 2400, 3300, 2400, 3420);
    k.L(txtw77, 3300, 3300, 3300, 3420);
    // Lower neck length: arrow heads at the neck's ends, the line running on under its box.
    k.HDim(txtw81, 3300, 3780, 3600);
    k.L(txtw81, 3780, 3600, 3960, 3600);
    k.L(txtw81, 3780, 3480, 3780, 3660);
    // Bottom flange: its diameter at the far right, its thickness above it running on to its box;
    // the bottom bore's diameter out to the right through its box, its depth through the other.
    k.VDimWithExtensions(txtw80, 5580, 1530, 3450, 4530, 5640);
    k.HDim(txtw79, 3780, 4500, 1170);
    k.L(txtw79, 4500, 1170, 4650, 1170);
    k.VDimWithExtensions(Text21, 5047, 2160, 2850, 4530, 5110);
    k.HDim(Text22, 3660, 4500, 2422);
    k.VDim(Text20, 2700, 2340, 2670);
    k.L(Text20, 2700, 2200, 2700, 2340);  // on up into its box
    // Total height, face to face.
    {
        auto on = k.For(txtw78);
        k.L(1380, 3420, 1380, 4230);
        k.L(4500, 3480, 4500, 3615);  // broken behind the lower neck's box
        k.L(4500, 3930, 4500, 4230);
        k.HDim(1380, 4500, 4170);
    }
    // Leaders to the bolt-hole and top-screw boxes.
    {
        // Past the top bore's depth box on its right, down to the pair.
        auto on = k.For(Text33, Text34);
        k.L(1880, 3390, 2160, 3480);
        k.L(2160, 3480, 2160, 4680);
    }
    {
        auto on = k.For(Text18, Text32);  // left of the lower neck's box
        k.L(3860, 3450, 3650, 4710);
    }
    {
        auto on = k.For(Text37, Text36);  // to the count, a branch to the diameter
        k.L(1470, 1590, 1200, 770);
        k.L(1276, 1000, 1005, 1000);
    }

    box(txtw70, 1380, 720, 585, 285);
    dia(txtw72, 420, 2910);
    box(Text33, 990, 4680, 465, 270).Text("0");
    label("-", 1530, 4695);
    dia(Text34, 1950, 4680, 615, 270).Text("0");
    label("法兰小孔(通孔)只数-直径", 660, 5130);
    box(Text37, 900, 480, 375, 270).Text("0");
    label("顶丝孔数", 150, 540);
    dia(Text36, 420, 870, 585, 270).Text("0");
    dia(txtw71, 630, 2370).Text("0");
    box(Text19, 1410, 3570, 615, 270).Text("0");
    dia(txtw74, 2520, 360);
    dia(txtw76, 2520, 1200);
    box(P5, 4500, 360, 765, 285);
    label("法兰端距", 3720, 390);
    box(txtw77, 2490, 3390);
    dia(txtw75, 2520, 780);
    box(txtw81, 3900, 3630);
    box(txtw79, 4650, 1020);
    dia(txtw80, 4860, 1710);
    box(Text18, 3330, 4710, 465, 270).Text("0");
    label("-", 3870, 4725);
    dia(Text32, 4290, 4710, 615, 270).Text("0");
    label("法兰小孔(通孔)只数-直径", 3000, 5160);
    dia(Text21, 4740, 2370, 615, 285).Text("0");
    box(Text22, 3810, 2280, 615, 285).Text("0");
    box(Text20, 2430, 1980, 615, 270).Text("0");
    box(txtw78, 2490, 3870);
    label("输入比重", 450, 5610);
    box(txtw73, 450, 5910).Text("7.8");
    Label1[nextLabel_++].In(f).At(1470, 5850, 1590, 435).Caption("可输入各种材料的比重进行计算.").Font(kFont);
    box(txtw82, 3090, 5970, 915, 285);
    label("Kg", 4110, 5970);
    box(Option31, 270, 3600, 690, 255).Caption("mm").Checked();
    box(Option3, 270, 3960, 690, 255).Caption("英寸");
    box(Commandw80, 4530, 5940, 675, 315).Caption("计 算");
    box(Commandw81, 4650, 4110, 675, 315).Caption("清 除");
}

// ---------------------------------------------------------------------------- hanger, stem

void API产品类重量计算I::DesignHanger() {
    Control& f = Frame1[1];
    auto box = [&](Control& c, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };
    auto dia = [&](Control& c, int left, int top) -> Control& {
        label("￠", left - 180, top + 15).At(left - 180, top + 15, 180, 240);
        return box(c, left, top);
    };

    PartSketch k(Line1, nextLine_, f);
    // Half section: the upper half cut, the lower half in view.
    k.Rect(900, 600, 1740, 1200);
    k.Rect(1740, 360, 2820, 1440);
    k.Rect(2820, 540, 4200, 1260);
    k.L(900, 720, 4200, 720);
    k.L(900, 1080, 4200, 1080);
    k.Hatch(900, 600, 1740, 720);
    k.Hatch(1740, 360, 2820, 720);
    k.Hatch(2820, 540, 4200, 720);
    // Diameters of the three sections.
    k.VDimWithExtensions(txtT1, 540, 600, 1200, 540, 900);
    k.VDimWithExtensions(txtT2, 1440, 360, 1440, 1440, 1740);
    k.VDimWithExtensions(txtt5, 4680, 540, 1260, 4200, 4740);
    k.VDim(txtt6, 3600, 720, 1080);
    // The diameter boxes stand below the part: each line runs on down to its box.
    k.L(txtT1, 540, 1200, 540, 1800);
    k.L(txtT2, 1440, 1440, 1440, 1575);
    k.L(txtt5, 4680, 1260, 4680, 1575);
    k.L(txtt6, 3600, 1080, 3600, 1380);
    // Lengths of the middle and third sections, then the total length (the extension lines
    // serve more than one of them).
    for (int xe : {900, 1740, 2820, 4200}) k.L(xe, 1470, xe, 2460);
    k.HDim(txtT3, 1740, 2820, 2100);
    k.HDim(txtt4, 2820, 4200, 2100);
    k.HDim(txtt7, 900, 4200, 2400);

    box(Op105, 135, 270, 510, 240).Caption("mm").Checked();
    box(Op106, 630, 270, 690, 240).Caption("英寸");
    dia(txtT1, 300, 1800);
    dia(txtT2, 1020, 1575);
    box(txtT3, 1980, 1800);
    dia(txtt5, 4320, 1575);
    box(txtt4, 3240, 1800);
    dia(txtt6, 3240, 1380);
    box(txtt7, 2220, 2280);
    label("输入比重", 5085, 270);
    box(txtt8, 5130, 540).Text("7.8");
    label("显示重量", 5085, 1035);
    box(txtT9, 5040, 1305, 750, 270);
    label("Kg", 5805, 1305);
    box(CommandA, 5130, 1755, 690, 285).Caption("计 算");
    box(Commandb, 5130, 2205, 690, 285).Caption("清 除");
}

void API产品类重量计算I::DesignStem() {
    Control& f = Frame1[5];
    auto box = [&](Control& c, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };
    auto dia = [&](Control& c, int left, int top) -> Control& {
        label("￠", left - 180, top + 15).At(left - 180, top + 15, 180, 240);
        return box(c, left, top);
    };

    PartSketch k(Line1, nextLine_, f);
    k.Rect(900, 870, 1920, 1200);
    k.Rect(1920, 690, 2700, 1440);
    k.Rect(2700, 870, 4200, 1260);
    k.VDimWithExtensions(Text27, 600, 870, 1200, 600, 900);
    k.VDimWithExtensions(Text28, 1620, 690, 1440, 1620, 1920);
    k.VDimWithExtensions(Text26, 4500, 870, 1260, 4200, 4560);
    // The diameter boxes stand below the part: each line runs on down to its box.
    k.L(Text27, 600, 1200, 600, 1800);
    k.L(Text28, 1620, 1440, 1620, 1575);
    k.L(Text26, 4500, 1260, 4500, 1575);
    for (int xe : {900, 1920, 2700, 4200}) k.L(xe, 1470, xe, 2460);
    k.HDim(Text230, 1920, 2700, 2100);
    k.HDim(Text25, 2700, 4200, 2100);
    k.HDim(Text24, 900, 4200, 2400);

    box(Option1, 135, 420, 510, 240).Caption("mm").Checked();
    box(Option2, 690, 450, 690, 240).Caption("英寸");
    dia(Text27, 240, 1800);
    dia(Text28, 1170, 1575);
    box(Text230, 2040, 1800, 555, 270);
    dia(Text26, 4320, 1575);
    box(Text25, 3090, 1800);
    box(Text24, 2220, 2280);
    label("输入比重", 3780, 390);
    box(Text38, 4590, 360).Text("7.8");
    label("显示重量", 5085, 1035);
    box(Text39, 5040, 1305, 750, 270);
    label("Kg", 5805, 1305);
    box(Command2, 4440, 2340, 690, 285).Caption("计 算");
    box(Command30, 5190, 2340, 690, 285).Caption("清 除");
}

// ---------------------------------------------------------------------------- valve body, choke

void API产品类重量计算I::DesignValveBody() {
    Control& f = Frame1[2];
    auto box = [&](Control& c, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };

    PartSketch k(Line1, nextLine_, f);
    // The body on its side: a flange at each end of the run (x 1800-2100 and 3300-3600), the
    // vertical body crossing the run in the middle, the run bore and the vertical bore.
    k.Rect(1800, 1050, 2100, 2550);
    k.Rect(3300, 1050, 3600, 2550);
    k.L(2100, 1350, 2400, 1350);
    k.L(2100, 2250, 2400, 2250);
    k.L(3000, 1350, 3300, 1350);
    k.L(3000, 2250, 3300, 2250);
    k.Rect(2400, 750, 3000, 2550);
    k.L(1800, 1650, 2550, 1650);
    k.L(1800, 1950, 2550, 1950);
    k.L(2850, 1650, 3600, 1650);
    k.L(2850, 1950, 3600, 1950);
    k.L(2550, 750, 2550, 1950);
    k.L(2850, 750, 2850, 1950);
    // A bolt hole through each flange above and below the run.
    for (int x : {1800, 3300}) {
        k.Rect(x, 1140, x + 300, 1260);
        k.Rect(x, 2340, x + 300, 2460);
        k.Hatch(x, 1050, x + 300, 1140);
        k.Hatch(x, 1260, x + 300, 1650);
        k.Hatch(x, 1950, x + 300, 2340);
        k.Hatch(x, 2460, x + 300, 2550);
    }
    k.Hatch(2400, 750, 2550, 1650);
    k.Hatch(2850, 750, 3000, 1650);
    k.Hatch(2100, 1350, 2400, 1650);
    k.Hatch(3000, 1350, 3300, 1650);
    k.Hatch(2100, 1950, 3300, 2250);
    k.Hatch(2400, 1950, 3000, 2550);
    // Dimensions: length over the flange faces through its box below the body; the left
    // extension line starts below the bore-depth box that stands at the flange's foot.
    k.HDim(t85, 1800, 3600, 2955);
    k.L(t85, 1800, 2820, 1800, 3010);
    k.L(t85, 3600, 2560, 3600, 3010);
    // Flange thickness under its box, between extension lines from the flange's faces.
    k.HDim(t82, 3300, 3600, 930);
    k.L(t82, 3300, 1040, 3300, 900);
    k.L(t82, 3600, 1040, 3600, 900);
    // Vertical body length, between extension lines from its ends, on down to its box.
    k.VDimWithExtensions(t86, 3000 + 180, 750, 2550, 3010, 3240);
    k.VDim(t83, 1500, 1350, 2250);
    k.L(t83, 1500, 1170, 1500, 1350);  // runs on up to its box
    k.L(t83, 1500, 1350, 2100, 1350);
    k.L(t83, 1500, 2250, 1800, 2250);
    k.VDimWithExtensions(t88, 4450, 1050, 2550, 3600, 4510);  // through the flange diameter's box at the right
    k.HDim(t81, 2400, 3000, 615);  // across the vertical body, through its box above it
    k.L(t81, 2400, 740, 2400, 555);
    k.L(t81, 3000, 740, 3000, 555);
    k.L(t80, 2550, 900, 1500, 600);  // the vertical bore's wall to its diameter
    k.L(t87, 3450, 1800, 4200, 2580);  // the run bore to its diameter
    k.VDim(t84, 2700, 750, 1950);         // depth of the vertical bore,
    k.L(t84, 2700, 1800, 2025, 2655);     // led out to its box at the lower left
    // The bolt-hole boxes: up past the depth box on its left, then across to the mouth of the
    // lower hole in the left flange, arrow head into the hole.
    {
        auto on = k.For(Text48, Text49);
        k.L(1320, 3330, 1320, 2400);
        k.L(1320, 2400, 1800, 2400);
        k.L(1800, 2400, 1710, 2355);
        k.L(1800, 2400, 1710, 2445);
    }

    label("￠", 2100, 510);
    box(t81, 2280, 480);
    label("￠", 960, 510);
    box(t80, 1170, 480);
    box(t82, 3270, 660);
    label("￠", 960, 930);
    box(t83, 1170, 900);
    label("输入比重", 5040, 900);
    box(t89, 5100, 1170).Text("7.8");
    label("￠", 3960, 1770);
    box(t88, 4140, 1740);
    box(t84, 1410, 2520);
    box(t86, 2910, 2580);
    label("￠", 3990, 2610);
    box(t87, 4200, 2580);
    box(t85, 2190, 2820);
    label("显示重量", 3990, 3120);
    box(t90, 4770, 3060, 750, 270);
    label("Kg", 5550, 3090);
    label("2*", 1020, 3360);
    box(Text48, 1290, 3330, 465, 270).Text("0");
    label("￠", 1800, 3360);
    box(Text49, 1980, 3330).Text("0");
    label("法兰小孔只数-直径", 1050, 3780);
    box(Op1, 270, 1350, 690, 255).Caption("mm").Checked();
    box(Op2, 270, 1740, 690, 255).Caption("英寸");
    box(Command10, 3810, 3600, 690, 285).Caption("计 算");
    box(Command11, 4710, 3600, 690, 285).Caption("清 除");
}

void API产品类重量计算I::DesignChoke() {
    Control& f = Frame1[3];
    auto box = [&](Control& c, int left, int top, int width = 675, int height = 345) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };
    // The picture lies behind every box and label.
    Image1.In(f).At(210, 210, 5595, 6780).Image("assets/wellhead/choke.svg");

    label("输入比重", 390, 330);
    box(txtP01, 360, 570, 795, 345).Text("7.8");
    label("￠", 2550, 270);
    box(txtP1, 2790, 180);
    box(txtP6, 1140, 1020);
    label("￠", 2610, 1170);
    box(txtP2, 2820, 1110);
    label("￠", 2580, 2010);
    box(txtP3, 2790, 1950);
    box(txtP12, 4290, 2130);
    box(txtP11, 4680, 2610);
    label("显示重量", 2610, 2760);
    label("单位：Kg", 2580, 2820).At(3780, 3120, TextWidth("单位：Kg"), 240);
    box(txtPP1, 2520, 3060, 1095, 375);
    label("￠", 930, 2970);
    box(txtP7, 1110, 2880, 675, 405);
    box(txtP10, 5190, 3090);
    label("￠", 2640, 4380);
    box(txtP13, 2850, 4290);
    label("￠", 2640, 4980);
    box(txtP4, 2850, 4890);
    Label1[nextLabel_++].In(f).At(570, 5220, 735, 795).Caption("注：2只法兰规范相同").Font(kFont);
    box(txtP9, 4740, 5250);
    box(txtP8, 1560, 5940);
    // Both captions count the bolt holes of the two flanges: "16-￠" stands right before the box,
    // "2*8-￠" on the same row ends where it begins, so the two read apart.
    label("2*8-￠", 3510 - TextWidth("2*8-￠"), 6030);
    label("16-￠", 3510, 6030);
    box(txtp14, 3960, 5970);
    label("￠", 2550, 6480);
    box(txtP5, 2790, 6420);
    box(Command101, 4920, 6360, 735, 375).Caption("计算");
    box(Command1, 420, 6450, 825, 375).Caption("清除");
}

// ---------------------------------------------------------------------------- casing head, weld neck

void API产品类重量计算I::DesignCasingHead() {
    Control& f = Frame1[4];
    auto box = [&](Control& c, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };
    auto dia = [&](Control& c, int left, int top, int width = 615) -> Control& {
        label("￠", left - 180, top + 15).At(left - 180, top + 15, 180, 240);
        return box(c, left, top, width);
    };

    PartSketch k(Line1, nextLine_, f);
    DrawCasingHeadSketch(k, *this, {});

    box(Op26, 1440, 180, 600, 240).Caption("mm").Checked();
    box(Op27, 2070, 210, 690, 240).Caption("英寸");
    box(Text17, 630, 480);
    box(Text14, 2760, 510, 465, 270);
    label("-", 3270, 525);
    dia(Text15, 3540, 510);
    label("显示重量", 5040, 270);
    box(Text11, 5010, 540, 735, 270);
    label("Kg", 5790, 540);
    dia(Text6, 2730, 900);
    label("端距", 3420, 915).At(3420, 915, 390, 240);  // left of its box, clear of the bolt-hole box above
    box(Text31, 3810, 900);
    dia(Text4, 360, 1350);
    dia(Text5, 5310, 1650);
    box(Text13, 4110, 1890, 555, 270);
    dia(Text16, 630, 2040);
    dia(Text3, 2280, 2040);
    dia(Text9, 3330, 2010);
    dia(Text12, 4590, 2220);
    box(Text2, 2790, 3150);
    box(Text7, 4290, 3150);
    box(Text8, 1440, 3420);
    label("输入比重", 360, 3510);
    box(Text10, 360, 3750, 735, 270).Text("7.8");
    box(Text1, 2790, 3735);
    box(Command12, 5250, 3180, 735, 285).Caption("计 算");
    box(Command13, 5250, 3630, 735, 285).Caption("清 除");
}

void API产品类重量计算I::DesignWeldNeck() {
    Control& f = Frame2;
    auto box = [&](Control& c, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };

    PartSketch k(Line1, nextLine_, f);
    k.Rect(1500, 390, 1980, 2370);  // flange disc
    k.L(1980, 840, 2880, 1020);     // neck, tapering to the welding end
    k.L(1980, 1980, 2880, 1740);
    k.L(2880, 1020, 2880, 1740);
    k.L(1500, 1140, 2880, 1140);    // bore
    k.L(1500, 1620, 2880, 1620);
    k.Rect(1500, 540, 1980, 750);   // one bolt hole
    k.Hatch(1500, 390, 1980, 540);
    k.Hatch(1500, 750, 1980, 1140);
    k.Hatch(1500, 1620, 1980, 2370);
    // Dimension lines.
    k.VDimWithExtensions(Text60, 1170, 390, 2370, 1140, 1500);
    k.HDim(Text61, 1500, 1980, 2520);
    k.L(Text61, 1340, 2520, 1500, 2520);  // on to its box at the left
    k.L(1500, 2370, 1500, 2760);
    k.L(Text61, 1980, 2370, 1980, 2580);
    k.L(Text65, 2880, 1740, 2880, 2760);
    k.HDim(Text65, 1500, 2880, 2700);
    k.L(Text65, 2460, 2610, 2460, 2700);  // from its box down to the line
    k.VDimWithExtensions(Text63, 3750, 840, 1980, 1980, 3810);
    k.VDimWithExtensions(Text64, 3240, 1020, 1740, 2880, 3300);
    k.VDim(Text62, 2400, 1140, 1620);
    {
        auto on = k.For(Text29, Text30);
        k.L(1740, 540, 2460, 360);
    }

    box(Op98, 180, 300, 690, 255).Caption("mm").Checked();
    box(Op99, 180, 660, 690, 255).Caption("英寸");
    box(Text29, 2460, 270, 465, 270);
    label("-", 2940, 285);
    label("￠", 3060, 330).At(3060, 330, 180, 240);
    box(Text30, 3240, 270);
    label("输入比重", 4380, 480);
    box(Text66, 5160, 420).Text("7.8");
    label("￠", 540, 1260).At(540, 1260, 180, 240);
    box(Text60, 720, 1200);
    label("￠", 3300, 1080).At(3300, 1080, 180, 240);
    box(Text63, 3480, 1020);
    box(Text62, 1860, 1260);
    label("￠", 2940, 1500).At(2940, 1500, 180, 240);
    box(Text64, 3120, 1440);
    label("显示重量", 4620, 1320);
    box(Text67, 4560, 1620, 750, 270);
    label("Kg", 5400, 1620);
    box(Text65, 2160, 2340);
    box(Text61, 750, 2460);
    box(Command85, 3780, 2280, 690, 285).Caption("计 算");
    box(Command86, 4980, 2280, 690, 285).Caption("清 除");
}

// ---------------------------------------------------------------------------- combination valve, gate plate

void API产品类重量计算I::DesignCombinationValve() {
    Control& f = Frame1[6];
    auto box = [&](Control& c, int left, int top, int width = 675, int height = 300) -> Control& {
        return c.In(f).At(left, top, width, height).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };

    PartSketch k(Line1, nextLine_, f);
    k.Rect(1890, 660, 3450, 2220);   // block
    k.Rect(1530, 2220, 3810, 2820);  // upper cylinder
    k.Rect(990, 2820, 4410, 3360);   // lower cylinder, the flange
    // The bore over the whole height; its edges and the hatching leave gaps where the labels
    // "下部是圆柱体" (2070-3195, 3060-3300) and the "Φ" of the upper cylinder stand.
    k.L(2370, 660, 2370, 3050);
    k.L(2370, 3310, 2370, 3360);
    k.L(2970, 660, 2970, 3050);
    k.L(2970, 3310, 2970, 3360);
    k.Hatch(1890, 660, 2370, 2220);
    k.Hatch(2970, 660, 3450, 2220);
    k.HatchAround(1530, 2220, 2370, 2820, 2050, 2390, 2330, 2650);
    k.Hatch(2970, 2220, 3810, 2820);
    k.HatchAround(990, 2820, 2370, 3360, 2020, 3040, 3245, 3320);
    k.HatchAround(2970, 2820, 4410, 3360, 2020, 3040, 3245, 3320);
    // The block's length, running on to its box at the right.
    k.HDim(z, 1890, 3450, 360);
    k.L(z, 1890, 300, 1890, 640);
    k.L(z, 3450, 300, 3450, 640);
    k.L(z, 3450, 360, 3750, 360);
    k.VDim(v, 690, 660, 3360);
    k.L(v, 660, 660, 1880, 660);
    k.L(v, 660, 3360, 980, 3360);
    k.HDim(c, 2370, 2970, 1560);
    k.L(c, 1785, 1350, 2670, 1560);  // the bore's box stands out at the left: a leader to its line
    k.L(b, 1530, 2520, 2060, 2520);  // the upper cylinder's line, broken for its "Φ"
    k.L(b, 2310, 2520, 3810, 2520);
    k.HArrows(b, 1530, 3810, 2520);
    k.L(n, 990, 3600, 2060, 3600);   // the flange's line, broken for its "Φ"
    k.L(n, 2310, 3600, 4410, 3600);
    k.HArrows(n, 990, 4410, 3600);
    k.L(n, 990, 3370, 990, 3660);
    k.L(n, 4410, 3370, 4410, 3660);
    k.VDim(a, 4830, 2220, 3360);
    k.L(a, 3820, 2220, 4890, 2220);
    k.L(a, 4420, 3360, 4890, 3360);  // the lower cylinder's height ends here too
    k.VDim(s, 4590, 2820, 3360);
    k.L(s, 4420, 2820, 4650, 2820);
    k.L(s, 4590, 3090, 4950, 3090);  // to the lower cylinder's height box at the right
    {
        auto on = k.For(Text58, Text23);
        k.L(1350, 3300, 1500, 4050);
    }

    box(z, 3750, 300);
    label("X", 4350, 300).At(4350, 300, 300, 240);
    box(x, 4650, 300);
    label("上部是长方体", 2010, 420);
    label("重量：(Kg)", 3570, 1080).At(3570, 1080, 960, 240);
    box(m, 4530, 1020, 915, 360);
    label("Φ", 990, 1260).At(990, 1260, 240, 240);
    box(c, 1230, 1200, 555, 300);
    box(v, 510, 1740);
    box(Command2q, 3870, 1620, 735, 315).Caption("计算");
    box(Command1q, 4890, 1620, 735, 315).Caption("清除");
    label("Φ", 2070, 2400).At(2070, 2400, 240, 240);
    box(b, 2310, 2340);
    box(a, 4410, 2400);
    box(s, 4950, 2940);
    label("下部是圆柱体", 2070, 3060);
    label("Φ", 2070, 3540).At(2070, 3540, 240, 240);
    box(n, 2310, 3480);
    box(Text58, 1260, 4050, 465, 270).Text("0");
    label("-", 1800, 4065).At(1800, 4065, 150, 240);
    label("￠", 2010, 4110).At(2010, 4080, 180, 240);
    box(Text23, 2220, 4050, 615, 270).Text("0");
}

void API产品类重量计算I::DesignGatePlate() {
    Control& f = Frame3;
    auto box = [&](Control& c, int left, int top, int width) -> Control& {
        return c.In(f).At(left, top, width, 315).Font(kFont);
    };
    auto label = [&](const std::string& caption, int left, int top) -> Control& {
        return Label1[nextLabel_++].In(f).At(left, top, TextWidth(caption), 240).Caption(caption).Font(kFont);
    };
    Image2.In(f).At(270, 360, 5715, 5475).Image("assets/wellhead/gate_plate.svg");

    label("输入比重", 900, 540);
    box(Text46, 930, 810, 705).Text("7.8");
    box(Text35, 4470, 1200, 705);
    box(Text2300, 1350, 1530, 705);
    box(Text40, 2280, 1530, 705);
    box(Text42, 3570, 2250, 705);
    box(Text41, 5430, 2730, 555);
    box(Text43, 1980, 3000, 465);
    label("*", 2460, 3060).At(2460, 3060, 150, 240);
    box(Text44, 2610, 3000, 495);
    label("孔径*孔深", 2070, 3420);
    label("重量：(Kg)", 4560, 4020).At(4560, 4020, 960, 240);
    box(Text47, 4560, 4350, 945);
    box(Text45, 450, 5010, 705);
    Command3.In(f).At(3690, 5190, 915, 375).Caption("计  算").Font(kFont);
    Command4.In(f).At(4800, 5190, 975, 375).Caption("清  除").Font(kFont);
}

QV_REGISTER_WINDOW(API产品类重量计算I)

}  // namespace qv
