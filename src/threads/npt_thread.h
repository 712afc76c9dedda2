#pragma once
// American general-purpose taper pipe thread (NPT), sizes 1/16 to 12 inch: four pages each with
// its own list of the 19 sizes (thread form, external thread, internal thread with drilling data and
// plain taper gauges, fit at the gauge plane) and a page on marking. A pick fills only its own page.
#include "engineering/npt_tables.h"
#include "forms/window.h"

namespace qv {

class 美制一般密封管螺纹 : public Window {
public:
    美制一般密封管螺纹() : Window("美制一般密封管螺纹") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Picture> Image1{this, "Image1"};  // (1) profile, (3) pipe end, (0) internal, (4) axial dimensions
    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> lblMD{this, "lblMD"};
    ControlArray<Line> Line1{this, "Line1"};

    // ---- page "牙形尺寸"
    ListBox ListN{this, "ListN"};
    Frame Frame5{this, "Frame5"};
    TextBox N1{this, "N1"};          // threads per inch
    TextBox N2{this, "N2"};          // pitch P
    TextBox N3{this, "N3"};          // thread height h
    TextBox f3{this, "f3"};          // crest truncation f
    TextBox R3{this, "R3"};          // height of the fundamental triangle H
    CommandButton Command30{this, "Command30"};

    // ---- page "外螺纹"
    ListBox List1{this, "List1"};
    Picture Image4{this, "Image4"};  // callout of a 1/2 inch external thread
    Frame Frame4{this, "Frame4"};
    TextBox NN5{this, "NN5"};        // E1, pitch diameter at the gauge plane
    TextBox NN11{this, "NN11"};      // minor diameter at the small end
    TextBox U2{this, "U2"};          // major diameter at the small end
    TextBox Text3{this, "Text3"};    // its tolerance, one turn of taper
    TextBox D4{this, "D4"};          // major diameter at the vanish point, least pipe outside diameter
    TextBox l12{this, "l12"};        // L1, pipe end to gauge plane
    TextBox NN16{this, "NN16"};      // L2, effective thread length
    TextBox L4{this, "L4"};          // L2 plus the thread vanish
    CommandButton Command40{this, "Command40"};

    // ---- page "内螺纹"
    ListBox List2{this, "List2"};
    Picture Image2{this, "Image2"};  // callout of a 2 inch internal thread
    Frame Frame6{this, "Frame6"};
    TextBox NN6{this, "NN6"};        // bore diameter at the large end
    TextBox Text9{this, "Text9"};    // its tolerance
    TextBox Text10{this, "Text10"};  // E1
    TextBox Text8{this, "Text8"};    // L1, basic distance
    TextBox B16{this, "B16"};        // Le, effective thread length
    TextBox Text7{this, "Text7"};    // Le plus the thread vanish
    TextBox N11{this, "N11"};        // bore diameter at the small end
    Frame Frame7{this, "Frame7"};    // "钻攻丝参数"
    TextBox Text4{this, "Text4"};    // drill diameter
    TextBox Text5{this, "Text5"};    // drilling depth
    TextBox Text6{this, "Text6"};    // tapping depth
    TextBox N12{this, "N12"}, N13{this, "N13"}, N14{this, "N14"}, N15{this, "N15"}, N160{this, "N160"};
    TextBox N17{this, "N17"}, N18{this, "N18"}, N19{this, "N19"}, N20{this, "N20"};
    CommandButton Command1{this, "Command1"};

    // ---- page "配合参数"
    ListBox List4{this, "List4"};
    Frame Frame8{this, "Frame8"};
    TextBox N4{this, "N4"}, N5{this, "N5"}, N6{this, "N6"};   // major, pitch, minor diameter at the gauge plane
    TextBox N7{this, "N7"}, N8{this, "N8"};                   // basic distance, turns and mm
    TextBox N9{this, "N9"}, N10{this, "N10"};                 // make-up allowance, turns and mm
    CommandButton Command60{this, "Command60"};

    // ---- page "管螺纹知识"
    Frame Frame9{this, "Frame9"};
    Picture Image5{this, "Image5"};  // marking rules
    Picture Image6{this, "Image6"};  // the ±1P deviation of the gauge plane

    void ListN_Click();
    void List1_Click();
    void List2_Click();
    void List4_Click();

protected:
    void Design() override;

private:
    void DesignFormPage();
    void DesignExternalPage();
    void DesignInternalPage();
    void DesignGaugeSketch();
    void DesignFitPage();
    void DesignKnowledgePage();
    int label_ = 0;
    int line_ = 0;
    Control& NextLabel() { return Label1[label_++]; }
    Control& NextLine() { return Line1[line_++]; }
};

}  // namespace qv
