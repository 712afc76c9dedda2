/*
 * Lays out and drives the six-page turning-time calculator that the blank-type windows share.
 * Design first resets the caption and ruling counters. It then builds the choices page and the
 * five operation pages, lets the subclass add its own controls, and binds the buttons through
 * Bind. Bind snapshots every placed control and runs the operation. On a refusal raised by Refuse,
 * it restores the snapshot and shows the message. The factor readers look at the option buttons
 * and the drop-down each time an operation calls them, and nothing here caches their values.
 */
#include "machining_time/turning_time_calculator.h"

#include <cfenv>
#include <map>

#include "common/fault.h"
#include "common/number_text.h"
#include "forms/box_text.h"

namespace qv {

namespace {

// The window's text is 宋体 9 pt throughout.
constexpr double kPoints = 9;
// Input boxes are drawn light blue and result boxes light red. A frame's main result also gets
// dark-blue text from kMainResultText.
constexpr Rgb kInputBack = colors::LightBlue;
constexpr Rgb kResultBack = colors::LightRed;
constexpr Rgb kMainResultText = colors::DarkBlue;

// A refusal of the window's own, carried out of the operation to the binding that rolls back.
struct TurningRefusal {
    // The text MsgBox shows once Bind has restored the window.
    std::string message;
};

}  // namespace

// ============================================================================ design helpers

Control& TurningTimeCalculator::InFrame(Control& control, Control& frame, int left, int top, int width, int height) {
    // The rectangle arrives in client twips and is made frame-relative by subtracting the frame's
    // own position, so the frame must be placed before anything inside it. Example: Option10 at
    // (450, 810) in Frame22, which sits at (330, 510), lands at (120, 300) inside the frame.
    return control.In(frame).At(left - frame.Left(), top - frame.Top(), width, height).FontSize(kPoints);
}

Control& TurningTimeCalculator::OnPage(Control& control, int page, int left, int top, int width, int height) {
    // Page positions are used as given, with no offset. The page index counts from 0 in the order
    // of the Tabs list set in Design.
    return control.In(SSTab1, page).At(left, top, width, height).FontSize(kPoints);
}

Control& TurningTimeCalculator::Input(TextBox& box, Control& frame, int left, int top, int width, int height) {
    return InFrame(box, frame, left, top, width, height).Back(kInputBack);
}

Control& TurningTimeCalculator::Result(TextBox& box, Control& frame, int left, int top, int width, int height) {
    return InFrame(box, frame, left, top, width, height).Back(kResultBack);
}

Control& TurningTimeCalculator::Caption(Control& frame, const std::string& text, int left, int top, int width,
                                        int height) {
    // Each call takes the next unused Label11 element, so captions are numbered in the order the
    // page designers call this. Design resets the counter to 0, so a second Design reuses the same
    // labels in the same order.
    return InFrame(Label11[nextCaption_++], frame, left, top, width, height).Caption(text);
}

Control& TurningTimeCalculator::Ruling(Control& frame, int x1, int y1, int x2, int y2) {
    // Both ends are shifted into the frame the same way InFrame shifts a rectangle, and each call
    // uses the next Line1 element.
    return Line1[nextLine_++].In(frame).From(x1 - frame.Left(), y1 - frame.Top(), x2 - frame.Left(), y2 - frame.Top());
}

void TurningTimeCalculator::Bind(Control& control, std::function<void()> handler) {
    control.OnClick([this, handler = std::move(handler)] {
        // Every placed control's state is recorded before the handler runs, so a refusal can also
        // undo boxes the handler had already written.
        std::map<Control*, ControlState> before;
        for (Control* c : Placed()) before.emplace(c, c->State());
        try {
            // Only TurningRefusal is caught. Any other exception propagates and leaves the
            // handler's partial writes on screen.
            handler();
        } catch (const TurningRefusal& refusal) {
            // A fault met before the refusal's step (a division by zero, a root of a negative
            // value) is the guard's.
            if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
                throw InputFault("the operation met a fault before its refusal");
            // The window is restored before the message box appears, so the user sees the message
            // over the window as it was.
            for (auto& [c, state] : before) c->State() = state;
            MsgBox(refusal.message);
        }
    });
}

// Because this always throws, AdjustmentFactor needs no return value after calling it.
void TurningTimeCalculator::Refuse(const std::string& message) { throw TurningRefusal{message}; }

// ============================================================================ the chosen factors

turning::LatheSize TurningTimeCalculator::LatheSize() const {
    using turning::LatheSize;
    // The first checked option decides. When Option4 is checked, or none of the first four is, the
    // largest size C61100 is used.
    if (Option1.IsChecked()) return LatheSize::C6136;
    if (Option14.IsChecked()) return LatheSize::C6140;
    if (Option2.IsChecked()) return LatheSize::C630;
    if (Option3.IsChecked()) return LatheSize::C6180;
    return LatheSize::C61100;
}

double TurningTimeCalculator::MaterialFactor() const {
    // Carbon steel gives 1, stainless 1.4 and cast iron 0.8. Option6 or no checked option gives
    // 0.6.
    if (Option10.IsChecked()) return 1;
    if (Option11.IsChecked()) return 1.4;
    if (Option9.IsChecked()) return 0.8;
    return 0.6;
}

turning::Batch TurningTimeCalculator::BatchChoice() const {
    // Option13, or no checked option at all, counts as a large batch.
    if (Option5.IsChecked()) return turning::Batch::Small;
    if (Option12.IsChecked()) return turning::Batch::Medium;
    return turning::Batch::Large;
}

// The batch factor itself comes from turning::BatchFactor for the chosen batch.
double TurningTimeCalculator::BatchFactor() const { return turning::BatchFactor(BatchChoice()); }

// Only the CNC option halves the time. The ordinary lathe, or neither option, gives 1.
double TurningTimeCalculator::LatheTypeFactor() const { return Option8.IsChecked() ? 0.5 : 1; }

double TurningTimeCalculator::AdjustmentFactor() const {
    // Item texts must match Combo2's list in DesignChoicesPage character for character, including
    // the trailing text on the 0.6 item.
    static const std::pair<const char*, double> kItems[] = {
        {"K=0.8", 0.8}, {"K=1.0", 1},   {"K=1.2", 1.2}, {"K=1.4", 1.4},
        {"K=1.6", 1.6}, {"K=1.8", 1.8}, {"K=2.0", 2},   {"K=0.6(机动时间)", 0.6},
    };
    // Example: "K=1.4" returns 1.4. A text typed by hand, such as "1.4", matches nothing and
    // refuses the operation through Refuse.
    for (const auto& [item, factor] : kItems)
        if (Combo2.GetText() == item) return factor;
    Refuse("请输入参数");
}

turning::Chucking TurningTimeCalculator::ChuckingChoice() const {
    using turning::Chucking;
    // Tested in this order, first match wins. The four-jaw options are placed only for non-bar
    // blanks, and the fallback when none of these seven is checked is four-jaw with clamps.
    if (Option15.IsChecked()) return Chucking::ThreeJaw;
    if (Option16.IsChecked()) return Chucking::ThreeJawCentre;
    if (Option18.IsChecked()) return Chucking::BetweenCentres;
    if (Option17.IsChecked()) return Chucking::ThreeJawSteadyRest;
    if (Option22.IsChecked()) return Chucking::FourJaw;
    if (Option21.IsChecked()) return Chucking::FourJawCentre;
    if (Option20.IsChecked()) return Chucking::FourJawSteadyRest;
    return Chucking::FourJawClamps;
}

// ============================================================================ design

void TurningTimeCalculator::Design() {
    // Reset before any Caption or Ruling call, so labels and lines are taken from index 0 on every
    // run of Design.
    nextCaption_ = 0;
    nextLine_ = 0;
    // The window title follows the blank type. Any blank that is neither round bar nor free
    // forging gets the casting and die-forging title.
    const char* caption = blank_ == BlankType::RoundBar      ? "58.圆钢加工工时"
                          : blank_ == BlankType::FreeForging ? "59.自由锻件加工工时"
                                                             : "60.铸件、模锻件加工工时";
    Form(caption, 7650, 7155);
    SSTab1.At(0, 0, 7665, 7215)
        .Tabs({"选择参数", "车外圆", "车端面", "车内孔", "其它1", "其它2"}, 0)
        .FontSize(kPoints);
    // Pages are built in tab order. DesignBlankType runs last, so the subclass can place its notes
    // on pages that already exist.
    DesignChoicesPage();
    DesignOutsidePage();
    DesignFacingPage();
    DesignBoringPage();
    DesignOther1Page();
    DesignOther2Page();
    DesignBlankType();

    // Command8 and Command11 call the pure virtual set-up and loading handlers, so each blank type
    // supplies those two times. The remaining buttons run the shared operations.
    Bind(Command8, [this] { Command8_Click(); });
    Bind(Command11, [this] { Command11_Click(); });
    Bind(Command1, [this] { Command1_Click(); });
    Bind(Command10, [this] { Command10_Click(); });
    Bind(Command5, [this] { Command5_Click(); });
    Bind(Command4, [this] { Command4_Click(); });
    Bind(Command2, [this] { Command2_Click(); });
    Bind(Command13, [this] { Command13_Click(); });
    // The centre-hole time recomputes as the diameter is typed. It is wired with OnChange, not
    // Bind, so the snapshot and refusal handling above do not cover it.
    txtT1.OnChange([this] { txtT1_Change(); }, {&txtT2, &txtT3});
    Bind(CommandM, [this] { CommandM_Click(); });
    Bind(Command18, [this] { Command18_Click(); });
    Bind(Command14, [this] { Command14_Click(); });
    Bind(CommandK, [this] { CommandK_Click(); });
    Bind(Command12, [this] { Command12_Click(); });
    Bind(Command16, [this] { Command16_Click(); });
    Bind(Command15, [this] { Command15_Click(); });
    Bind(Command17, [this] { Command17_Click(); });
    Bind(Command19, [this] { Command19_Click(); });
}

// Starts the adjustment at K=1.0, so AdjustmentFactor returns 1 instead of refusing before the
// user picks an item.
void TurningTimeCalculator::Form_Load() { Combo2.SetText("K=1.0"); }

void TurningTimeCalculator::DesignChoicesPage() {
    // The bar flag switches several captions and decides which chucking options are placed.
    bool bar = blank_ == BlankType::RoundBar;

    OnPage(Frame22, 0, 330, 510, 2835, 1065).Caption("选择材料");
    // Carbon steel, C6140, the ordinary lathe and a medium batch start checked, so each factor
    // reader has a default before any choice is made.
    InFrame(Option10, Frame22, 450, 810, 1100, 285).Caption("碳钢(K=1)").Checked();
    InFrame(Option11, Frame22, 1560, 810, 1500, 285).Caption("不锈钢(K=1.4)");
    InFrame(Option9, Frame22, 450, 1140, 1340, 285).Caption("铸铁(K=0.8)");
    InFrame(Option6, Frame22, 1800, 1140, 1260, 285).Caption("铜铝(K=0.6)");

    OnPage(Frame8, 0, 3240, 510, 4035, 1065).Caption("准终时间");
    std::string setUpNote =
        "每批次只给一次.含接受任务、领取图纸工艺、清理工作地、调整机床等.(根据各单位情况决定是否给此工时,"
        "批量在20件以上的可以不给准终工时)";
    const char* lead = blank_ == BlankType::RoundBar ? "    " : blank_ == BlankType::CastingDieForging ? "  " : "";
    // The note is set to 7.5 pt. The FontSize chained after InFrame overrides the 9 pt that
    // InFrame set.
    InFrame(Label1[40], Frame8, 3330, 735, 3165, 810).Caption(lead + setUpNote).FontSize(7.5);
    Result(Text23m, Frame8, 6600, 750, 555, 315).Fore(kMainResultText);
    InFrame(Command8, Frame8, 6570, 1140, 585, 315).Caption("显示");

    OnPage(Frame20, 0, 330, 1710, 4275, 2145).Caption("选择车床--最大工件回转直径、车外圆单边吃刀深");
    InFrame(Option1, Frame20, 510, 1950, 3960, 300).Caption("250-380(代表:C6136、吃刀深3、系数K=1)");
    InFrame(Option14, Frame20, 510, 2317, 3960, 300).Caption("380-550(代表:C6140、吃刀深4、系数K=1)").Checked();
    InFrame(Option2, Frame20, 510, 2684, 3960, 300).Caption("550-700(代表:C630、吃刀深5、系数K=1.3)");
    InFrame(Option3, Frame20, 510, 3051, 3960, 300).Caption("700-900(代表:C6180、、吃刀深6、系数K=1.4)");
    InFrame(Option4, Frame20, 510, 3420, 3960, 300).Caption("900-1100(代表:C61100、吃刀深10、系数1.6)");

    OnPage(Frame6, 0, 4740, 1710, 2565, 1065).Caption("输入工件最大图纸尺寸");
    // Round bar asks for blank sizes, the other blanks for part sizes. D and L feed the set-up and
    // loading times.
    Caption(Frame6, bar ? "工件最大毛坯直径" : "工件最大直径", 4800, 2025, 1480, 240).Alignment(Align::Right);
    Input(D, Frame6, 6300, 1980, 675, 315);
    Caption(Frame6, bar ? "工件最大毛坯长度" : "工件最大长度", 4800, 2415, 1480, 240).Alignment(Align::Right);
    Input(L, Frame6, 6300, 2370, 675, 315);

    OnPage(Frame21, 0, 4740, 2850, 2535, 1005).Caption("选择车床类型");
    InFrame(Option7, Frame21, 5100, 3120, 1900, 285).Caption("普通车床(K=1)").Checked();
    InFrame(Option8, Frame21, 5100, 3450, 1900, 285).Caption("数控车床(K=0.5)");

    OnPage(Frame9, 0, 300, 3960, 6975, 1035).Caption("装卸时间(毛坯重>20Kg的已按使用行车算)");
    // Three-jaw starts checked only for round bar. The other blanks get four extra four-jaw
    // options and start on Option22.
    InFrame(Option15, Frame9, 540, 4290, 1100, 285).Caption("三爪").Checked(bar);
    InFrame(Option17, Frame9, 1710, 4290, 1500, 285).Caption("三爪加中心架");
    if (!bar) {
        InFrame(Option22, Frame9, 3300, 4290, 1200, 285).Caption("四爪").Checked();
        InFrame(Option20, Frame9, 4620, 4290, 1550, 285).Caption("四爪加中心架");
    }
    InFrame(Option16, Frame9, 540, 4590, 1350, 285).Caption("三爪加顶尖");
    InFrame(Option18, Frame9, 1950, 4590, 1250, 285).Caption("两头顶尖");
    if (!bar) {
        InFrame(Option21, Frame9, 3300, 4590, 1250, 285).Caption("四爪加顶尖");
        InFrame(Option19, Frame9, 4620, 4590, 1250, 285).Caption("四爪加压板");
    }
    Result(eee, Frame9, 6300, 4200, 675, 315).Fore(kMainResultText);
    InFrame(Command11, Frame9, 6300, 4590, 675, 315).Caption("显示");

    OnPage(Frame26, 0, 300, 5100, 6975, 885).Caption("调节系数");
    InFrame(Label6[3], Frame26, 720, 5430, 3975, 465)
        .Caption("此软件按工人上班一天(8个小时)实得工时8-10个小时左右设计的。如要调节请选择：");
    // These eight texts are the only ones AdjustmentFactor accepts.
    InFrame(Combo2, Frame26, 4800, 5430, 2265, 360)
        .Items({"K=0.8", "K=1.0", "K=1.2", "K=1.4", "K=1.6", "K=1.8", "K=2.0", "K=0.6(机动时间)"})
        .Back(kInputBack);

    OnPage(Frame7, 0, 300, 6120, 6975, 765).Caption("预计每次批量");
    InFrame(Option5, Frame7, 780, 6450, 800, 285).Caption("小批");
    InFrame(Option12, Frame7, 1680, 6450, 800, 285).Caption("中批").Checked();
    InFrame(Option13, Frame7, 2580, 6450, 800, 285).Caption("大批");
    // The note's factors 1.1, 1 and 0.9 are the values BatchFactor is expected to give for small,
    // medium and large.
    InFrame(Label6[2], Frame7, 3810, 6330, 3405, 465).Caption("小批K=1.1：1-5件、中批K=1：5-20件、大批K=0.9：20件以上。");
}

void TurningTimeCalculator::DesignOutsidePage() {
    bool bar = blank_ == BlankType::RoundBar;

    // D2, D22 and L2 are the inputs. Text10 sits under the pass-count caption and Text3a under the
    // total-time caption.
    OnPage(Frame1, 1, 510, 1290, 6585, 2400).Caption("粗车多刀---余量>单边吃刀深时按此查给.");
    InFrame(Label3, Frame1, 780, 1650, 6015, 450)
        .Caption("    此软件已自动按外圆尺寸<30和>20、长度≥5-10倍直径的细长轴单边吃刀深取车外圆的2.5/3进行计算(即:2.5、3.3、4.2、5、8.33).");
    InFrame(Label4, Frame1, 735, 2145, 5850, 435)
        .Caption("    此软件已自动按外圆尺寸≤20、长度＞10倍直径的细长轴单边吃刀深取车外圆的2/3进行计算(即:2、2.7、3.3、4、6.67)");
    Caption(Frame1, bar ? "毛坯直径或初始尺寸" : "初始直径", 600, 2670, 1100, 480).Alignment(Align::Center);
    Caption(Frame1, "结束尺寸即图上尺寸(不留精车余量)", 1720, 2670, 1680, 480).Alignment(Align::Center);
    Caption(Frame1, "车削长度", 3420, 2910, 980, 240).Alignment(Align::Center);
    Caption(Frame1, "显示走刀次数", 4470, 2670, 920, 480).Alignment(Align::Center);
    Caption(Frame1, "总工时", 5400, 2910, 740, 240).Alignment(Align::Center);
    // Rulings use client twips like the boxes, here splitting the caption row from the input row.
    Ruling(Frame1, 600, 3165, 6200, 3165);
    Input(D2, Frame1, 960, 3195, 675, 315);
    Input(D22, Frame1, 2310, 3195, 675, 315);
    Input(L2, Frame1, 3570, 3195, 675, 315);
    Result(Text10, Frame1, 4590, 3195, 675, 315);
    Result(Text3a, Frame1, 5430, 3195, 675, 315).Fore(kMainResultText);
    InFrame(Command1, Frame1, 6270, 3135, 615, 315).Caption("计算");

    OnPage(Frame28, 1, 510, 3780, 6585, 3075).Caption("精车外圆");
    Caption(Frame28, bar ? "毛坯直径或初始尺寸" : "初始直径", 600, 4080, 1400, 450).Alignment(Align::Right);
    // D1 and L1 are the inputs. Text43 is the rough class, and Text4, Text7 and Text8 sit under
    // the 6.3, 3.2 and 1.6 classes with factors 1.25, 1.5 and 1.75.
    Input(D1, Frame28, 2040, 4140, 675, 315);
    Caption(Frame28, "车削长度", 2960, 4170, 960, 240).Alignment(Align::Right);
    Input(L1, Frame28, 3960, 4140, 675, 315);
    Caption(Frame28, "粗糙度12.5", 4800, 4110, 1140, 240).Alignment(Align::Right);
    Result(Text43, Frame28, 5970, 4080, 675, 285).Fore(kMainResultText);
    Caption(Frame28, "K=1(粗车)", 5790, 4395, 1040, 240).Alignment(Align::Center);
    Ruling(Frame28, 600, 4645, 7000, 4645);
    Caption(Frame28, "粗糙度6.3或外径尺寸精度≤0.2", 1100, 4660, 2080, 380).Alignment(Align::Center).FontSize(8);
    Caption(Frame28, "粗糙度3.2或外径尺寸精度≤0.1", 3230, 4660, 2080, 400).Alignment(Align::Center).FontSize(8);
    Caption(Frame28, "粗糙度1.6或外径尺寸精度≤0.05", 5400, 4660, 1680, 380).Alignment(Align::Center).FontSize(8);
    Result(Text4, Frame28, 1800, 5040, 675, 285);
    Result(Text7, Frame28, 3930, 5070, 675, 285);
    Result(Text8, Frame28, 6120, 5040, 675, 285);
    Caption(Frame28, "K=1.25(精车)", 1580, 5370, 1120, 240).Alignment(Align::Center);
    Caption(Frame28, "K=1.5(精车)", 3710, 5400, 1120, 240).Alignment(Align::Center);
    Caption(Frame28, "K=1.75(精车)", 5900, 5370, 1120, 240).Alignment(Align::Center);
    Ruling(Frame28, 3200, 4645, 3200, 5700);
    Ruling(Frame28, 5310, 4645, 5310, 5700);
    Ruling(Frame28, 600, 5700, 7000, 5700);
    // Round bar and the other blanks number these notes differently. The non-bar first note also
    // carries the note that round bar places on the page from DesignBlankType.
    if (bar) {
        InFrame(Label6[1], Frame28, 810, 5940, 6075, 375).Caption("注1：既有光洁度要求又有精度要求的按高选取工时。");
        InFrame(Label6[6], Frame28, 810, 6360, 5085, 435)
            .Caption("注2：粗车外圆计算参数：线速度取80m/分、走刀量取0.45mm/转再乘以K=1.2放宽系数，对细长轴本软件已自动乘以调节系数。");
    } else {
        InFrame(Label6[1], Frame28, 810, 5940, 6075, 375)
            .Caption("注1：既有光洁度要求又有精度要求的按高选取工时。2.车螺纹前、磨外圆前精车1刀，按粗糙度6.3查给.");
        InFrame(Label6[6], Frame28, 810, 6360, 5085, 435)
            .Caption("注3：粗车外圆计算参数：线速度取80m/分、走刀量取0.45mm/转再乘以K=1.2放宽系数，对细长轴本软件已自动乘以调节系数。");
    }
    InFrame(Command10, Frame28, 6090, 6390, 645, 315).Caption("计算");
}

void TurningTimeCalculator::DesignFacingPage() {
    // Text1 takes the drawing diameter and Text2 the end diameter d. Text19 is the rough result,
    // and Text13, Text12 and Text11 are the finish classes.
    OnPage(Frame18, 2, 510, 2415, 6465, 1785).Caption("车端面");
    Caption(Frame18, "图纸上直径", 600, 2835, 930, 240).Alignment(Align::Right);
    Input(Text1, Frame18, 1560, 2805, 675, 285);
    Caption(Frame18, "长度取(D-d)/2.d为车刀在车端面结束时的直径.", 2300, 2715, 1990, 480);
    Input(Text2, Frame18, 4320, 2835, 675, 285);
    Caption(Frame18, "粗糙度12.5", 5020, 2745, 900, 240).Alignment(Align::Right);
    Result(Text19, Frame18, 5940, 2715, 675, 285).Fore(kMainResultText);
    Caption(Frame18, "K=1(粗车)", 5760, 3030, 1040, 240).Alignment(Align::Center);
    Ruling(Frame18, 600, 3330, 6900, 3330);
    Caption(Frame18, "粗糙度6.3", 560, 3525, 860, 240).Alignment(Align::Right);
    Result(Text13, Frame18, 1440, 3495, 675, 285);
    Caption(Frame18, "K=1.25(精车)", 1220, 3810, 1120, 240).Alignment(Align::Center);
    Caption(Frame18, "粗糙度3.2", 2240, 3525, 860, 240).Alignment(Align::Right);
    Result(Text12, Frame18, 3120, 3495, 675, 285);
    Caption(Frame18, "K=1.5(精车)", 2900, 3810, 1120, 240).Alignment(Align::Center);
    Caption(Frame18, "粗糙度1.6", 4070, 3525, 860, 240).Alignment(Align::Right);
    Result(Text11, Frame18, 4950, 3495, 675, 285);
    Caption(Frame18, "K=1.75(精车)", 4730, 3810, 1120, 240).Alignment(Align::Center);
    InFrame(Command5, Frame18, 6120, 3585, 705, 375).Caption("计算");
}

void TurningTimeCalculator::DesignBoringPage() {
    bool bar = blank_ == BlankType::RoundBar;

    // D4 and L4 are the inputs. Text31 is the rough result, and Text30, Text27 and Text26 are the
    // finish classes with factors 1.5, 2 and 2.5, steeper than outside turning.
    OnPage(Frame5, 3, 390, 1530, 6585, 2805).Caption("车内孔");
    Caption(Frame5, "毛坯直径或初始尺寸", 480, 1860, 1080, 450).Alignment(Align::Right);
    Input(D4, Frame5, 1590, 1920, 675, 285);
    Caption(Frame5, "孔深(内台阶孔深度从孔口算起)", 2340, 1830, 1500, 450).Alignment(Align::Right);
    Input(L4, Frame5, 3870, 1890, 675, 315);
    Caption(Frame5, "粗糙度12.5", 4700, 1830, 1120, 240).Alignment(Align::Right);
    Result(Text31, Frame5, 5850, 1800, 675, 285).Fore(kMainResultText);
    Caption(Frame5, "K=1(粗车)", 5670, 2115, 1040, 240).Alignment(Align::Center);
    Ruling(Frame5, 480, 2370, 6900, 2370);
    Caption(Frame5, "粗糙度6.3或内径尺寸精度≤0.2", 1040, 2400, 2020, 390).Alignment(Align::Center);
    Caption(Frame5, "粗糙度3.2或内径尺寸精度≤0.1", 3350, 2430, 2020, 390).Alignment(Align::Center);
    Caption(Frame5, "粗糙度1.6或内径尺寸精度≤0.05", 5480, 2460, 1480, 420).Alignment(Align::Center);
    Result(Text30, Frame5, 1710, 2790, 675, 285);
    Result(Text27, Frame5, 4020, 2820, 675, 285);
    Result(Text26, Frame5, 6150, 2880, 675, 285);
    Caption(Frame5, "K=1.5(精车)", 1490, 3105, 1120, 240).Alignment(Align::Center);
    Caption(Frame5, "K=2(精车)", 3800, 3135, 1120, 240).Alignment(Align::Center);
    Caption(Frame5, "K=2.5(精车)", 5850, 3195, 1080, 240).Alignment(Align::Center);
    Ruling(Frame5, 3200, 2370, 3200, 3480);
    Ruling(Frame5, 5420, 2370, 5420, 3480);
    Ruling(Frame5, 480, 3480, 6900, 3480);
    InFrame(Label6[5], Frame5, 930, 3900, 4455, 255).Caption("既有光洁度要求又有精度要求的按高选取工时。");
    InFrame(Command4, Frame5, 5610, 3840, 675, 315).Caption("计算");

    // D5, Text18 and L5 are the inputs for rough boring. Text17 sits under the pass-count caption
    // and Text22 under the total-time caption.
    OnPage(Frame3, 3, 390, 4470, 6585, 1155)
        .Caption("粗车(余量≥单边吃刀深时按此查.注:本软件已自动按单边吃刀深取车外圆的2/3)");
    Caption(Frame3, "初始孔径", 480, 4890, 920, 240).Alignment(Align::Center);
    Caption(Frame3, bar ? "结束尺寸即图上尺寸(不留精车余量)" : "结束尺寸", 1300, 4700, 1740, 420)
        .Alignment(Align::Center);
    Caption(Frame3, "孔深(内台阶孔深度从孔口算起)", 3060, 4700, 1380, 420).Alignment(Align::Center);
    Caption(Frame3, "显示走刀次数", 4480, 4700, 960, 420).Alignment(Align::Center);
    Caption(Frame3, "总工时", 5560, 4890, 720, 240).Alignment(Align::Center);
    Input(D5, Frame3, 600, 5130, 675, 315);
    Input(Text18, Frame3, 1770, 5130, 675, 315);
    Input(L5, Frame3, 3210, 5130, 675, 315);
    Result(Text17, Frame3, 4620, 5130, 675, 315);
    Result(Text22, Frame3, 5580, 5130, 675, 285).Fore(kMainResultText);
    InFrame(Command2, Frame3, 6420, 4860, 405, 555).Caption("计算");

    // Placed directly on page 3, outside any frame, so no frame offset applies.
    OnPage(Label6[8], 3, 570, 5790, 6075, 495)
        .Caption(std::string(blank_ == BlankType::FreeForging ? " " : "  ") + "对细长孔、直径较小的孔、深度较长的孔本软件已自动乘以调节系数。");
    // The embedded newline splits the note over two lines inside the label's 465-twip height.
    OnPage(Label2[1], 3, 660, 6390, 6075, 465).Caption(" 镗孔深度精度≤0.25，K=1.25；≤0.10，K=2；≤0.05，K=2.5；\n断续切削K=1.25.");
}

void TurningTimeCalculator::DesignOther1Page() {
    OnPage(Frame11, 4, 390, 840, 4035, 1485).Caption("内外锥时间");
    // The taper picture sits between the result boxes. Text60 and Text61 are the inputs, and
    // Text65 and Text66 are the outer and inner taper results.
    InFrame(Image1, Frame11, 1560, 1080, 1260, 1200).Image("assets/machining_time/turning_taper.svg");
    Caption(Frame11, "倒外锥", 960, 1000, 615, 225).Alignment(Align::Center);
    Result(Text65, Frame11, 960, 1230, 615, 285).Fore(kMainResultText);
    Caption(Frame11, "大头直径", 2750, 1030, 760, 225).Alignment(Align::Center);
    Input(Text60, Frame11, 2790, 1260, 675, 285);
    Caption(Frame11, "倒内锥", 3570, 1030, 675, 225).Alignment(Align::Center);
    Result(Text66, Frame11, 3570, 1260, 675, 285).Fore(kMainResultText);
    Input(Text61, Frame11, 1920, 1800, 615, 315);
    InFrame(Label1[51], Frame11, 2850, 1650, 1485, 525).Caption("粗糙度6.3乘K=1.3;3.2乘K=1.8;1.6乘K=2.2");
    InFrame(Command13, Frame11, 660, 1800, 735, 315).Caption("显示");

    // This frame has no button; txtT1 drives both result boxes while it is edited.
    OnPage(Frame12, 4, 4620, 840, 2625, 1485).Caption("钻中心孔时间");
    Caption(Frame12, "中心孔直径", 4680, 1180, 680, 420);
    Input(txtT1, Frame12, 5370, 1230, 525, 315);
    Caption(Frame12, "无保护体", 5960, 1180, 450, 420);
    Result(txtT2, Frame12, 6420, 1230, 615, 315);
    Caption(Frame12, "有保护体", 5000, 1800, 880, 240).Alignment(Align::Right);
    Result(txtT3, Frame12, 5910, 1770, 645, 315);

    OnPage(Frame14, 4, 390, 2610, 4035, 1485).Caption("车55、60度螺纹时间");
    Caption(Frame14, "螺纹直径", 470, 2890, 420, 420);
    Input(M1, Frame14, 900, 2940, 585, 315);
    Caption(Frame14, "螺距", 1530, 2890, 240, 420);
    Input(M2, Frame14, 1790, 2940, 585, 315);
    Caption(Frame14, "长度", 2420, 2890, 240, 420);
    Input(M3, Frame14, 2680, 2940, 585, 315);
    Caption(Frame14, "工时", 3430, 2890, 240, 420);
    Result(MMM, Frame14, 3690, 2940, 615, 315);
    bool free = blank_ == BlankType::FreeForging;
    InFrame(Label5, Frame14, 750, 3540, 2325, 435)
        .Caption(std::string(free ? "   " : "    ") + "锥度外螺纹、内螺纹K=1.5。锥度内螺纹K=2。");
    InFrame(CommandM, Frame14, 3450, 3510, 675, 345).Caption("显示");

    OnPage(Frame19, 4, 4620, 2610, 2655, 1455).Caption("切断时间");
    Caption(Frame19, "直径", 4680, 2950, 300, 420);
    Input(Text59, Frame19, 5010, 3000, 585, 315);
    Caption(Frame19, "孔径(实心件取0)", 5640, 2940, 790, 450);
    // The bore box starts at 0, which its caption gives as the value for a solid part.
    Input(Text63, Frame19, 6450, 3030, 705, 315).Text("0");
    Caption(Frame19, "工时", 4920, 3570, 400, 240).Alignment(Align::Right);
    Result(Text62, Frame19, 5340, 3540, 615, 315);
    InFrame(Command18, Frame19, 6240, 3510, 705, 345).Caption("显示");

    OnPage(Frame16, 4, 390, 4440, 4035, 1485).Caption("车梯形螺纹时间");
    Caption(Frame16, "螺纹直径", 470, 4720, 420, 420);
    Input(Text34, Frame16, 900, 4770, 585, 315);
    Caption(Frame16, "螺距", 1530, 4720, 240, 420);
    Input(Text38, Frame16, 1790, 4770, 585, 315);
    Caption(Frame16, "长度", 2420, 4720, 240, 420);
    Input(Text55, Frame16, 2680, 4770, 585, 315);
    Caption(Frame16, "工时", 3430, 4720, 240, 420);
    Result(Text37, Frame16, 3690, 4770, 615, 315);
    // Notes factors for blind holes, holes without a relief groove, and internal threads.
    InFrame(Label7[0], Frame16, 1080, 5370, 1935, 405).Caption("    不通孔、无退刀槽K=1.25。内螺纹K=1.5。");
    InFrame(Command14, Frame16, 3450, 5340, 675, 345).Caption("显示");

    OnPage(Frame13, 4, 4620, 4440, 2655, 1485).Caption("倒R角时间");
    Caption(Frame13, "圆弧直径", 4700, 4780, 480, 420);
    Input(K1, Frame13, 5220, 4830, 525, 315);
    Caption(Frame13, "R尺寸", 5780, 4780, 300, 420);
    Input(K2, Frame13, 6090, 4830, 555, 315);
    Caption(Frame13, "外角工时", 4700, 5350, 480, 420);
    Result(K3, Frame13, 5280, 5400, 585, 315);
    Caption(Frame13, "内角工时", 5900, 5350, 450, 420);
    Result(K4, Frame13, 6360, 5400, 585, 315);
    // K1 and K2 are the inputs, and K3 and K4 are the outer and inner corner times.
    InFrame(CommandK, Frame13, 6720, 4680, 375, 525).Caption("显示");
}

void TurningTimeCalculator::DesignOther2Page() {
    // The frame caption sends chamfers longer than 5 to the taper frame on the previous page.
    OnPage(Frame10, 5, 330, 600, 3645, 1305).Caption("倒角时间(长度>5用内外锥时间)");
    Caption(Frame10, "输入直径", 620, 880, 420, 420);
    Input(Text50, Frame10, 1080, 930, 675, 285);
    Caption(Frame10, "输入边角最大长度", 1800, 880, 850, 420);
    Input(Text51, Frame10, 2670, 930, 615, 315);
    Caption(Frame10, "倒外角工时", 420, 1360, 640, 420);
    Result(Text52, Frame10, 1080, 1410, 675, 285).Fore(kMainResultText);
    Caption(Frame10, "倒内角工时", 1800, 1360, 820, 420);
    Result(Text53, Frame10, 2640, 1410, 645, 285).Fore(kMainResultText);
    InFrame(Command12, Frame10, 3450, 1020, 375, 555).Caption("显示");

    OnPage(Frame2, 5, 4230, 600, 3105, 3135).Caption("端面垫环槽时间");
    // Text70, Text47 and Text71 sit over the groove picture as its dimensions. Five results cover
    // roughness 12.5 down to 0.8.
    InFrame(Image2, Frame2, 4290, 870, 2100, 1770).Image("assets/machining_time/turning_ring_groove.svg");
    Input(Text70, Frame2, 5520, 1230, 585, 285);
    Input(Text47, Frame2, 4290, 1890, 615, 315);
    Input(Text71, Frame2, 5550, 1950, 555, 285);
    Caption(Frame2, "粗糙度12.5", 6300, 830, 1000, 240).Alignment(Align::Center);
    Result(Text48, Frame2, 6420, 1080, 675, 285);
    Caption(Frame2, "K=1.0", 6420, 1380, 675, 240).Alignment(Align::Center);
    Caption(Frame2, "粗糙度6.3", 4370, 2730, 640, 420).Alignment(Align::Center);
    Result(Text80, Frame2, 4410, 3150, 555, 285);
    Caption(Frame2, "粗糙度3.2", 5090, 2730, 640, 420).Alignment(Align::Center);
    Result(Text81, Frame2, 5130, 3150, 555, 285);
    Caption(Frame2, "粗糙度1.6", 5780, 2730, 640, 420).Alignment(Align::Center);
    Result(Text82, Frame2, 5820, 3150, 555, 285);
    Caption(Frame2, "粗糙度0.8", 6470, 2730, 640, 420).Alignment(Align::Center);
    Result(Text14, Frame2, 6510, 3150, 555, 285);
    InFrame(Command16, Frame2, 6450, 1830, 705, 345).Caption("显示");

    // Text46 and Text39 take the drill diameter and depth, and Text42 shows the time. The note
    // gives the drill-size limit each lathe size is looked up under.
    OnPage(Frame17, 5, 330, 2010, 3615, 1725).Caption("车床钻孔时间");
    Caption(Frame17, "钻孔直径", 420, 2340, 990, 240).Alignment(Align::Right);
    Input(Text46, Frame17, 1440, 2310, 615, 315);
    Caption(Frame17, "钻孔深度", 2130, 2340, 820, 240).Alignment(Align::Right);
    Input(Text39, Frame17, 2970, 2310, 705, 315);
    Caption(Frame17, "工时", 420, 2790, 990, 240).Alignment(Align::Right);
    Result(Text42, Frame17, 1440, 2760, 615, 315);
    InFrame(Command15, Frame17, 2970, 2760, 705, 345).Caption("显示");
    InFrame(Label9, Frame17, 600, 3240, 3105, 435).Caption("C6136按钻≤Φ30查给，C6140按钻≤Φ40查给，C630按钻≤Φ50查给");

    OnPage(Frame15, 5, 330, 3870, 3615, 3015).Caption("端面直槽时间");
    // Three inputs sit over the straight-groove picture, and the results cover roughness 12.5, 6.3
    // and 3.2.
    InFrame(Image3, Frame15, 390, 4170, 2400, 2640).Image("assets/machining_time/turning_straight_groove.svg");
    Input(Text58, Frame15, 1710, 4920, 705, 315);
    Input(Text56, Frame15, 420, 5580, 705, 315);
    Input(Text57, Frame15, 1740, 5640, 705, 315);
    Caption(Frame15, "粗糙度12.5", 2700, 4230, 1000, 240).Alignment(Align::Center);
    Result(Text3, Frame15, 2850, 4470, 675, 285);
    Caption(Frame15, "粗糙度6.3", 2700, 4860, 1000, 240).Alignment(Align::Center);
    Result(Text54, Frame15, 2850, 5100, 675, 285);
    Caption(Frame15, "粗糙度3.2", 2700, 5520, 1000, 240).Alignment(Align::Center);
    Result(Text49, Frame15, 2850, 5760, 675, 285);
    InFrame(Command17, Frame15, 2880, 6180, 645, 315).Caption("显示");

    // Text64, Text67 and Text68 take the diameter, width and depth. Text74, Text69 and Text72 show
    // the three roughness classes.
    OnPage(Frame25, 5, 4230, 3840, 3105, 3075).Caption("外圆直槽时间");
    Caption(Frame25, "输入直径", 4440, 4210, 420, 420);
    Input(Text64, Frame25, 4890, 4260, 705, 315);
    Caption(Frame25, "输入槽宽", 4440, 4720, 420, 420);
    Input(Text67, Frame25, 4890, 4770, 705, 315);
    Caption(Frame25, "输入槽深", 4440, 5200, 420, 420);
    Input(Text68, Frame25, 4890, 5250, 705, 315);
    Caption(Frame25, "粗糙度12.5", 5640, 4230, 730, 420);
    Result(Text74, Frame25, 6390, 4260, 675, 285);
    Caption(Frame25, "粗糙度6.3", 5640, 4740, 730, 420);
    Result(Text69, Frame25, 6390, 4770, 675, 285);
    Caption(Frame25, "粗糙度3.2", 5640, 5250, 730, 420);
    Result(Text72, Frame25, 6390, 5280, 675, 285);
    InFrame(Command19, Frame25, 4830, 5820, 645, 315).Caption("显示");
    // The note is set to 8.5 pt, overriding the 9 pt that InFrame set.
    InFrame(Label7[1], Frame25, 4560, 6270, 2595, 525).Caption(" 内圆槽K=1.5.内圆槽离端面深10mm，K=1.1，离端面20mm，K=1.2,以此类推.").FontSize(8.5);
}

}  // namespace qv
