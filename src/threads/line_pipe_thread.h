#pragma once
// 22. Line-pipe taper thread (LP): pick one of 22 sizes from 1/8 to 20 inch and every page fills at
// once: the thread form, the machining dimensions of the pipe end, of the internal thread (drilled
// and tapped up to 1 inch, bored above) and of the API 6A internal thread, and the hand-tight
// make-up with its allowance and the full thread length. Nothing is typed.
#include "engineering/line_pipe_tables.h"
#include "forms/window.h"

namespace qv {

class L22管线管螺纹 : public Window {
public:
    L22管线管螺纹() : Window("L22管线管螺纹") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Picture> Image1{this, "Image1"};  // (0) profile, (1) pipe end, (2) make-up, (3) (4) internal
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};

    // ---- page "牙形尺寸"
    ListBox ListR{this, "ListR"};    // the 22 sizes
    Frame Frame5{this, "Frame5"};    // "牙形尺寸"
    TextBox fcs{this, "fcs"};        // f, crest truncation
    TextBox R1{this, "R1"};          // threads per inch
    TextBox Text3{this, "Text3"};    // nominal size, mm
    TextBox R3{this, "R3"};          // h, thread height
    TextBox R2{this, "R2"};          // H, height of the fundamental triangle
    CommandButton Command30{this, "Command30"};

    // ---- page "外螺纹"
    Frame Frame4{this, "Frame4"};    // "外螺纹加工工艺尺寸"
    TextBox E1{this, "E1"};          // pitch diameter at the gauge plane
    TextBox D4{this, "D4"};          // pipe outside diameter, large end of the thread
    TextBox eee{this, "eee"};        // gauge-plane major diameter
    TextBox U{this, "U"};            // diameter at the chamfered pipe end
    TextBox ttt{this, "ttt"};        // small-end major diameter
    TextBox l12{this, "l12"};        // L1, pipe end to gauge plane
    TextBox L2{this, "L2"};          // effective thread length
    TextBox L4{this, "L4"};          // pipe end to vanish point
    CommandButton Command40{this, "Command40"};
    ControlArray<Label> lblLabels{this, "lblLabels"};

    // ---- page "内螺纹"
    Frame Frame6{this, "Frame6"};    // "内螺纹加工工艺尺寸"
    TextBox A{this, "A"}, B{this, "B"}, C{this, "C"}, G{this, "G"}, E{this, "E"}, F{this, "F"};
    TextBox K{this, "K"}, L{this, "L"}, H{this, "H"}, J{this, "J"}, D{this, "D"};
    Frame Frame7{this, "Frame7"};    // "钻攻丝参数"
    TextBox Text4{this, "Text4"};    // drill diameter
    TextBox Text5{this, "Text5"};    // drilling depth
    TextBox Text6{this, "Text6"};    // tapping depth
    CommandButton Command50{this, "Command50"};

    // ---- page "配合参数"
    Frame Frame8{this, "Frame8"};
    TextBox JJJ{this, "JJJ"};        // pipe end to coupling centre after power-tight make-up
    TextBox M1{this, "M1"};          // end face of the internal thread to gauge plane
    TextBox q{this, "q"};            // counterbore depth
    TextBox AAA1{this, "AAA1"};      // make-up allowance
    TextBox L11{this, "L11"};        // L1
    TextBox E11{this, "E11"};        // E1
    TextBox L22{this, "L22"};        // L2
    TextBox A1{this, "A1"};          // counterbore diameter Q
    TextBox DD4{this, "DD4"};        // D4
    TextBox L44{this, "L44"};        // L4
    CommandButton Command60{this, "Command60"};

    // ---- page "管螺纹知识"
    Frame Frame9{this, "Frame9"};

    // ---- on the window, right of the tab control
    TextBox Text1{this, "Text1"};    // full thread length
    Frame Frame2{this, "Frame2"};    // "API 6A 内螺纹加工工艺尺寸"
    TextBox AA{this, "AA"}, BB{this, "BB"}, CC{this, "CC"}, GG{this, "GG"}, EE{this, "EE"}, FF{this, "FF"};
    TextBox KK{this, "KK"}, LL{this, "LL"}, HH{this, "HH"}, JJ{this, "JJ"}, DD{this, "DD"};
    Frame Frame3{this, "Frame3"};    // "钻攻丝参数"
    TextBox Text16{this, "Text16"}, Text17{this, "Text17"}, Text18{this, "Text18"};
    CommandButton Command1{this, "Command1"};

    void ListR_Click();
    void fcs_Change();
    void eee_Change();
    void ttt_Change();

protected:
    void Design() override;

private:
    void DesignFormPage();
    void DesignExternalPage();
    void DesignInternalPage();
    void DesignMakeUpPage();
    void DesignApiFrame();
    int label_ = 0;  // next free index of Label1 while the design runs
    Control& NextLabel() { return Label1[label_++]; }
};

}  // namespace qv
