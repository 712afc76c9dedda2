#pragma once
// The turning-time calculator: standard minutes for the turning elements of one part on a lathe,
// under one set of choices (lathe size and type, material, batch, adjustment factor, largest blank
// size). Six pages: the choices with the set-up and loading times, outside turning, facing,
// boring, and two pages of smaller elements (tapers, centre holes, threads, parting, corners,
// chamfers, grooves, drilling). The round-bar, free-forging and casting windows are this
// calculator for their blank type: set-up and loading are theirs, and the forging windows add
// frames of their own.
#include <functional>
#include <string>

#include "engineering/turning_time.h"
#include "forms/window.h"

namespace qv {

// The blank the part is turned from.
enum class BlankType { RoundBar, FreeForging, CastingDieForging };

class TurningTimeCalculator : public Window {
public:
    TurningTimeCalculator(std::string className, BlankType blank) : Window(std::move(className)), blank_(blank) {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Label> Label1{this, "Label1"};  // notes: (40) set-up, (51) taper
    ControlArray<Label> Label2{this, "Label2"};  // notes: (0) facing, (1) boring accuracy
    ControlArray<Label> Label6{this, "Label6"};  // notes: (0)-(8)
    ControlArray<Label> Label7{this, "Label7"};  // notes: (0) trapezoidal thread, (1) grooves
    ControlArray<Label> Label11{this, "Label11"};  // the captions of the boxes
    ControlArray<Line> Line1{this, "Line1"};       // the rulings of the result tables

    // ======================================================================== 选择参数
    Frame Frame22{this, "Frame22"};  // material
    OptionButton Option10{this, "Option10"};
    OptionButton Option11{this, "Option11"};
    OptionButton Option9{this, "Option9"};
    OptionButton Option6{this, "Option6"};
    Frame Frame8{this, "Frame8"};  // set-up time
    TextBox Text23m{this, "Text23m"};
    CommandButton Command8{this, "Command8"};
    Frame Frame20{this, "Frame20"};  // lathe size
    OptionButton Option1{this, "Option1"};
    OptionButton Option14{this, "Option14"};
    OptionButton Option2{this, "Option2"};
    OptionButton Option3{this, "Option3"};
    OptionButton Option4{this, "Option4"};
    Frame Frame6{this, "Frame6"};  // largest blank size of the workpiece
    TextBox D{this, "D"};
    TextBox L{this, "L"};
    Frame Frame21{this, "Frame21"};  // lathe type
    OptionButton Option7{this, "Option7"};
    OptionButton Option8{this, "Option8"};
    Frame Frame9{this, "Frame9"};  // loading time and chucking
    OptionButton Option15{this, "Option15"};
    OptionButton Option17{this, "Option17"};
    OptionButton Option22{this, "Option22"};
    OptionButton Option20{this, "Option20"};
    OptionButton Option16{this, "Option16"};
    OptionButton Option18{this, "Option18"};
    OptionButton Option21{this, "Option21"};
    OptionButton Option19{this, "Option19"};
    TextBox eee{this, "eee"};
    CommandButton Command11{this, "Command11"};
    Frame Frame26{this, "Frame26"};  // adjustment factor
    ComboBox Combo2{this, "Combo2"};
    Frame Frame7{this, "Frame7"};  // batch
    OptionButton Option5{this, "Option5"};
    OptionButton Option12{this, "Option12"};
    OptionButton Option13{this, "Option13"};

    // ======================================================================== 车外圆
    Label Label10{this, "Label10"};
    Frame Frame1{this, "Frame1"};  // rough turning in several passes
    Label Label3{this, "Label3"};
    Label Label4{this, "Label4"};
    TextBox D2{this, "D2"};
    TextBox D22{this, "D22"};
    TextBox L2{this, "L2"};
    TextBox Text10{this, "Text10"};
    TextBox Text3a{this, "Text3a"};
    CommandButton Command1{this, "Command1"};
    Frame Frame28{this, "Frame28"};  // finish turning
    TextBox D1{this, "D1"};
    TextBox L1{this, "L1"};
    TextBox Text43{this, "Text43"};
    TextBox Text4{this, "Text4"};
    TextBox Text7{this, "Text7"};
    TextBox Text8{this, "Text8"};
    CommandButton Command10{this, "Command10"};

    // ======================================================================== 车端面
    Label Label8{this, "Label8"};
    Frame Frame18{this, "Frame18"};  // facing
    TextBox Text1{this, "Text1"};
    TextBox Text2{this, "Text2"};
    TextBox Text19{this, "Text19"};
    TextBox Text13{this, "Text13"};
    TextBox Text12{this, "Text12"};
    TextBox Text11{this, "Text11"};
    CommandButton Command5{this, "Command5"};

    // ======================================================================== 车内孔
    Frame Frame5{this, "Frame5"};  // finish boring
    TextBox D4{this, "D4"};
    TextBox L4{this, "L4"};
    TextBox Text31{this, "Text31"};
    TextBox Text30{this, "Text30"};
    TextBox Text27{this, "Text27"};
    TextBox Text26{this, "Text26"};
    CommandButton Command4{this, "Command4"};
    Frame Frame3{this, "Frame3"};  // rough boring in several passes
    TextBox D5{this, "D5"};
    TextBox Text18{this, "Text18"};
    TextBox L5{this, "L5"};
    TextBox Text17{this, "Text17"};
    TextBox Text22{this, "Text22"};
    CommandButton Command2{this, "Command2"};

    // ======================================================================== 其它1
    Frame Frame11{this, "Frame11"};  // tapers
    Picture Image1{this, "Image1"};
    TextBox Text65{this, "Text65"};
    TextBox Text60{this, "Text60"};
    TextBox Text66{this, "Text66"};
    TextBox Text61{this, "Text61"};
    CommandButton Command13{this, "Command13"};
    Frame Frame12{this, "Frame12"};  // centre holes
    TextBox txtT1{this, "txtT1"};
    TextBox txtT2{this, "txtT2"};
    TextBox txtT3{this, "txtT3"};
    Frame Frame14{this, "Frame14"};  // 55° and 60° threads
    TextBox M1{this, "M1"};
    TextBox M2{this, "M2"};
    TextBox M3{this, "M3"};
    TextBox MMM{this, "MMM"};
    Label Label5{this, "Label5"};
    CommandButton CommandM{this, "CommandM"};
    Frame Frame19{this, "Frame19"};  // parting off
    TextBox Text59{this, "Text59"};
    TextBox Text63{this, "Text63"};
    TextBox Text62{this, "Text62"};
    CommandButton Command18{this, "Command18"};
    Frame Frame16{this, "Frame16"};  // trapezoidal threads
    TextBox Text34{this, "Text34"};
    TextBox Text38{this, "Text38"};
    TextBox Text55{this, "Text55"};
    TextBox Text37{this, "Text37"};
    CommandButton Command14{this, "Command14"};
    Frame Frame13{this, "Frame13"};  // corner radii
    TextBox K1{this, "K1"};
    TextBox K2{this, "K2"};
    TextBox K3{this, "K3"};
    TextBox K4{this, "K4"};
    CommandButton CommandK{this, "CommandK"};

    // ======================================================================== 其它2
    Frame Frame10{this, "Frame10"};  // chamfers
    TextBox Text50{this, "Text50"};
    TextBox Text51{this, "Text51"};
    TextBox Text52{this, "Text52"};
    TextBox Text53{this, "Text53"};
    CommandButton Command12{this, "Command12"};
    Frame Frame2{this, "Frame2"};  // gasket-ring groove in a face
    Picture Image2{this, "Image2"};
    TextBox Text70{this, "Text70"};
    TextBox Text47{this, "Text47"};
    TextBox Text71{this, "Text71"};
    TextBox Text48{this, "Text48"};
    TextBox Text80{this, "Text80"};
    TextBox Text81{this, "Text81"};
    TextBox Text82{this, "Text82"};
    TextBox Text14{this, "Text14"};
    CommandButton Command16{this, "Command16"};
    Frame Frame17{this, "Frame17"};  // drilling on the lathe
    TextBox Text46{this, "Text46"};
    TextBox Text39{this, "Text39"};
    TextBox Text42{this, "Text42"};
    CommandButton Command15{this, "Command15"};
    Label Label9{this, "Label9"};
    Frame Frame15{this, "Frame15"};  // straight groove in a face
    Picture Image3{this, "Image3"};
    TextBox Text58{this, "Text58"};
    TextBox Text56{this, "Text56"};
    TextBox Text57{this, "Text57"};
    TextBox Text3{this, "Text3"};
    TextBox Text54{this, "Text54"};
    TextBox Text49{this, "Text49"};
    CommandButton Command17{this, "Command17"};
    Frame Frame25{this, "Frame25"};  // straight groove in an outside diameter
    TextBox Text64{this, "Text64"};
    TextBox Text67{this, "Text67"};
    TextBox Text68{this, "Text68"};
    TextBox Text74{this, "Text74"};
    TextBox Text69{this, "Text69"};
    TextBox Text72{this, "Text72"};
    CommandButton Command19{this, "Command19"};

    // ---- the blank type's own times
    virtual void Command8_Click() = 0;   // set-up time of a batch
    virtual void Command11_Click() = 0;  // loading and unloading time

    // ---- the shared operations
    void Command1_Click();   // rough turning in several passes
    void Command10_Click();  // finish turning
    void Command5_Click();   // facing
    void Command4_Click();   // finish boring
    void Command2_Click();   // rough boring in several passes
    void Command13_Click();  // tapers
    void txtT1_Change();     // centre holes, while the diameter is typed
    void CommandM_Click();   // 55° and 60° threads
    void Command18_Click();  // parting off
    void Command14_Click();  // trapezoidal threads
    void CommandK_Click();   // corner radii
    void Command12_Click();  // chamfers
    void Command16_Click();  // gasket-ring groove in a face
    void Command15_Click();  // drilling
    void Command17_Click();  // straight groove in a face
    void Command19_Click();  // straight groove in an outside diameter

protected:
    void Design() override;
    void Form_Load() override;
    // What a blank type adds to the shared layout (frames, notes); runs after the shared design.
    virtual void DesignBlankType() = 0;

    BlankType Blank() const { return blank_; }

    // The messages of the largest-blank-size boxes.
    static constexpr const char* kNoD = "请输入“工件最大毛坯直径”";
    static constexpr const char* kNoL = "请输入参数“工件最大毛坯长度”";
    static constexpr const char* kNoParam = "请输入“参数”";
    static constexpr const char* kNoParam2 = "请输入参数“参数”";

    // ---- the chosen factors, read as the operation runs
    turning::LatheSize LatheSize() const;
    double MaterialFactor() const;   // 1, 1.4, 0.8, 0.6
    double BatchFactor() const;      // 1.1, 1, 0.9
    turning::Batch BatchChoice() const;
    double LatheTypeFactor() const;  // 1, 0.5
    // The factor of the adjustment drop-down's text; a text that is none of the eight items
    // refuses the operation at this step with "请输入参数", everything as it was before.
    double AdjustmentFactor() const;
    turning::Chucking ChuckingChoice() const;

    // Refuses the running operation with a message of the window's own: every control goes back to
    // what it showed before the operation, then the message is shown.
    [[noreturn]] static void Refuse(const std::string& message);

    // Places a control by its rectangle in client twips, inside a frame or on a page of SSTab1.
    Control& InFrame(Control& control, Control& frame, int left, int top, int width, int height);
    Control& OnPage(Control& control, int page, int left, int top, int width, int height);
    // A box with its caption; input boxes light blue, results light red.
    Control& Input(TextBox& box, Control& frame, int left, int top, int width, int height);
    Control& Result(TextBox& box, Control& frame, int left, int top, int width, int height);
    // A caption in a frame, by its rectangle in client twips.
    Control& Caption(Control& frame, const std::string& text, int left, int top, int width, int height);

    // A ruling line in a frame, by its ends in client twips.
    Control& Ruling(Control& frame, int x1, int y1, int x2, int y2);

    // Binds a handler so that a refusal rolls the window back and shows its message.
    void Bind(Control& control, std::function<void()> handler);

private:
    void DesignChoicesPage();
    void DesignOutsidePage();
    void DesignFacingPage();
    void DesignBoringPage();
    void DesignOther1Page();
    void DesignOther2Page();

    // The finish-element pattern: the first box from the chained time, the finer classes from the
    // first box as shown.
    void WriteFinishClasses(double T5, TextBox& first, std::initializer_list<std::pair<TextBox*, double>> finer);

    BlankType blank_;
    int nextCaption_ = 0;
    int nextLine_ = 0;
};

}  // namespace qv
