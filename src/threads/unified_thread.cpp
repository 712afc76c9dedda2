#include "threads/unified_thread.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "engineering/measuring_wires.h"
#include "threads/unified_thread_layout.h"

namespace qv {

void 美制统一螺纹::Design() {
    Form("20.美制统一螺纹", unified_layout::kWindowWidth, unified_layout::kWindowHeight);
    SSTab1.At(0, 0, unified_layout::kWindowWidth, unified_layout::kWindowHeight)
        .Tabs({"外螺纹(牙形角60°)", "内螺纹(牙形角60°)", "螺纹知识", "校对螺纹塞规"}, 0)
        .FontSize(unified_layout::kPoints);
    DesignExternalPage();
    DesignInternalPage();
    DesignSeriesPage();
    DesignCheckPlugPage();

    Command1.OnClick([this] { Command1_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command9.OnClick([this] { Command9_Click(); });
    txtsz10.OnChange([this] { txtsz10_Change(); }, {&txtsz30});
    txtsz30.OnChange([this] { txtsz30_Change(); }, {&txtsz30});
    txtT1.OnChange([this] { txtT1_Change(); }, {&txtT2});
    txtT2.OnChange([this] { txtT2_Change(); }, {&txtT2});
    Command8.OnClick([this] { Command8_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
    Text120.OnChange([this] { Text120_Change(); }, {&Text1010});
    Command10.OnClick([this] { Command10_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    L1.OnClick([this] { L1_Click(); });
    OLE1.OnDblClick([this] { OpenDocument("assets/threads/unified_tolerance_zones.svg"); });
}

// The smallest wire in every wire box.
void 美制统一螺纹::Form_Load() {
    txtd01.SetText("0.118");
    txtd02.SetText("0.118");
    txtd03.SetText("0.118");
}

namespace {

// The theoretical best wire of a 60° thread of n threads per inch, mm, in single precision as the
// best-wire boxes hold it: n read as a single, the half angle turned into radians with π 3.1415.
// A count that reads as 0 has no wire: the box is emptied.
void ShowBestWire(const Control& countBox, Control& resultBox) {
    float n = ToSingle(LenientNumber(countBox.GetText()));
    if (n == 0) {
        resultBox.SetText("");
        return;
    }
    double c = std::cos(60.0 / 2 * 3.1415 / 180);
    float wire = ToSingle(25.4 / static_cast<double>(n) / (c + c));
    resultBox.SetText(SingleText(wire));
}

}  // namespace

void 美制统一螺纹::txtsz10_Change() { ShowBestWire(txtsz10, txtsz30); }
void 美制统一螺纹::txtsz30_Change() { txtsz30.SetText(FormatText(txtsz30.GetText(), "0.0000")); }
void 美制统一螺纹::txtT1_Change() { ShowBestWire(txtT1, txtT2); }
void 美制统一螺纹::txtT2_Change() { txtT2.SetText(FormatText(txtT2.GetText(), "0.000")); }

QV_REGISTER_WINDOW(美制统一螺纹)

}  // namespace qv
