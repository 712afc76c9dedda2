#pragma once
// 55° sealing pipe threads: the taper external thread R1/R2, the taper internal thread Rc and the
// parallel internal thread Rp. Pick one of 15 sizes from 1/16 to 6 inch and every page fills: the
// thread form with the fitting allowance, the external thread with its gauge-plane and small-end
// diameters, the internal thread with drilling data and plain taper plug and ring gauges. Two more
// pages show the marking rules and the old and current designations. Nothing is typed.
#include "engineering/pipe55_tables.h"
#include "forms/window.h"

namespace qv {

class 英制密封管螺纹 : public Window {
public:
    英制密封管螺纹() : Window("英制密封管螺纹") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Frame> Frame2{this, "Frame2"};
    ControlArray<Picture> Image1{this, "Image1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};

    // ---- page "牙形尺寸"
    ListBox ListR{this, "ListR"};
    Frame Frame5{this, "Frame5"};
    TextBox f3{this, "f3"};          // H, height of the sharp-V profile
    TextBox R3{this, "R3"};          // h, thread height
    TextBox N3{this, "N3"};          // r, crest and root radius
    TextBox R1{this, "R1"};          // threads per inch
    TextBox R2{this, "R2"};          // pitch P
    TextBox R10{this, "R10"};        // fitting allowance, mm
    TextBox R11{this, "R11"};        // fitting allowance, turns
    CommandButton Command30{this, "Command30"};

    // ---- page "外螺纹"
    Frame Frame4{this, "Frame4"};
    TextBox R5{this, "R5"};          // pitch diameter in the gauge plane
    TextBox R4{this, "R4"};          // major diameter in the gauge plane
    TextBox R6{this, "R6"};          // minor diameter in the gauge plane
    TextBox D4{this, "D4"};          // least diameter at the large end
    TextBox U1{this, "U1"};          // minor diameter at the small end
    TextBox U2{this, "U2"};          // major diameter at the small end
    TextBox Text3{this, "Text3"};    // its tolerance
    TextBox R7{this, "R7"};          // basic distance, small end to gauge plane
    TextBox Text10{this, "Text10"};  // its tolerance, one pitch
    TextBox R12{this, "R12"};        // useful thread length
    TextBox Text11{this, "Text11"};
    TextBox L4{this, "L4"};          // length to the vanish point
    CommandButton Command40{this, "Command40"};

    // ---- page "内螺纹"
    Frame Frame6{this, "Frame6"};
    TextBox B6{this, "B6"};          // bore diameter at the large end
    TextBox Text9{this, "Text9"};    // its tolerance
    TextBox Text8{this, "Text8"};    // basic distance
    TextBox Text4{this, "Text4"};    // its tolerance, k pitches
    TextBox N11{this, "N11"};        // bore diameter at the small end
    TextBox Text13{this, "Text13"};  // internal effective thread length
    TextBox Text7{this, "Text7"};    // thread length with the run-out
    CommandButton Command1{this, "Command1"};
    Frame Frame7{this, "Frame7"};    // "钻攻丝参数"
    TextBox Text12{this, "Text12"};  // drill diameter
    TextBox Text5{this, "Text5"};    // drilling depth
    TextBox Text6{this, "Text6"};    // tapping depth
    // plain taper plug gauge
    TextBox R20{this, "R20"}, R21{this, "R21"}, R22{this, "R22"}, R23{this, "R23"}, R24{this, "R24"};
    // plain taper ring gauge
    TextBox R25{this, "R25"}, R26{this, "R26"}, R27{this, "R27"}, R28{this, "R28"};

    void ListR_Click();

protected:
    void Design() override;

private:
    void DesignFormPage();
    void DesignExternalPage();
    void DesignInternalPage();
    void DesignGaugeSketches();
    void DesignNotePages();
    int label_ = 0;
    int line_ = 0;
    Control& NextLabel() { return Label1[label_++]; }
    Control& NextLine() { return Line1[line_++]; }
};

}  // namespace qv
