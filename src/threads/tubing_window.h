#pragma once
// The two tubing thread windows, non-upset (NU) and external-upset (EU), share one build: four
// pages (thread form, make-up, pin, coupling), each with its own list of the nine tubing sizes
// that fills only its own page. Each window gives its tables, the positions in which it differs
// and, for EU, the coupling page's derived bore.
#include <array>
#include <string>

#include "engineering/tubing_tables.h"
#include "forms/window.h"

namespace qv {

// Where the two windows' layouts differ (twips from the client area's corner).
struct TubingLayout {
    std::string caption;
    int clientWidth;
    // "牙形尺寸"
    int listRTop, frame5Top, profileTop;
    int r1Left, r1Top;
    bool unitLabelAbove;  // "牙数/英寸" above R1 (EU) or after it (NU), and EU's "mm" label
    int formDy;           // the thread-form boxes, taper notes and print button lie this much lower
    // "配合参数": everything shifted by (fitDx, fitDy) from the NU places; E1's width
    int fitDx, fitDy, e1Width;
    // "外螺纹": the workshop drawing of a pin, its box; EU's two extra labels
    std::string pinDrawing;
    std::array<int, 4> pinDrawingBox;
    bool baseLabels;
    // "内螺纹": the coupling drawing and box, places of AA, EE, KK and the worked examples
    std::string couplingDrawing;
    std::array<int, 4> couplingDrawingBox;
    int aaLeft, aaTop, eeLeft, kkLeft;
    std::array<int, 2> example1, example2;
    std::string example1Text, example2Text;
};

class TubingThreadWindow : public Window {
public:
    TubingThreadWindow(std::string className, const tubing::TubingTables& tables, TubingLayout layout)
        : Window(std::move(className)), tables_(tables), layout_(std::move(layout)) {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    ControlArray<Picture> Image1{this, "Image1"};

    // ---- "牙形尺寸"
    ListBox ListR{this, "ListR"};
    Frame Frame5{this, "Frame5"};
    TextBox R1{this, "R1"};        // threads per inch
    TextBox fcs{this, "fcs"};      // internal root truncation
    TextBox R3{this, "R3"};        // thread height h
    TextBox R2{this, "R2"};        // fundamental triangle height H
    TextBox Text1{this, "Text1"};  // internal crest truncation
    TextBox Text2{this, "Text2"};  // external crest truncation
    TextBox Text4{this, "Text4"};  // external root truncation
    CommandButton Command30{this, "Command30"};

    // ---- "配合参数"
    Frame Frame3{this, "Frame3"};
    ListBox List2{this, "List2"};
    TextBox M{this, "M"};          // coupling face to hand-tight plane
    TextBox E1{this, "E1"};        // pitch diameter at the hand-tight plane
    TextBox J{this, "J"};          // pipe end to coupling centre, power-tight
    TextBox L1{this, "L1"};        // pipe end to hand-tight plane
    TextBox L2{this, "L2"};        // effective thread length
    TextBox D4{this, "D4"};        // pin large-end diameter
    TextBox L4{this, "L4"};        // pipe end to vanish point
    CommandButton Command60{this, "Command60"};

    // ---- "外螺纹"
    Frame Frame6{this, "Frame6"};
    ListBox List1{this, "List1"};
    TextBox AEE1{this, "AEE1"};    // pitch diameter at the hand-tight plane
    TextBox Text3{this, "Text3"};  // major diameter at the hand-tight plane
    TextBox AUU{this, "AUU"};      // chamfer diameter
    TextBox AFF{this, "AFF"};      // major diameter at the small end
    TextBox Text7{this, "Text7"};  // minor diameter at the small end
    TextBox ADD4{this, "ADD4"};
    TextBox ALL1{this, "ALL1"};
    TextBox ALL2{this, "ALL2"};
    TextBox ALL4{this, "ALL4"};
    CommandButton Command2{this, "Command2"};

    // ---- "内螺纹"
    Frame Frame2{this, "Frame2"};
    ListBox List3{this, "List3"};
    TextBox EE{this, "EE"};        // effective thread length
    TextBox BB{this, "BB"};        // recess depth
    TextBox CC{this, "CC"};        // bore at the face
    TextBox AA{this, "AA"};        // recess diameter
    TextBox DD{this, "DD"};        // bore at the inner end of the thread
    TextBox KK{this, "KK"};        // complete thread length
    TextBox Text5{this, "Text5"};  // coupling face to hand-tight plane
    TextBox Text60{this, "Text60"};  // pitch diameter at the hand-tight plane
    CommandButton Command1{this, "Command1"};

    void ListR_Click();
    void List2_Click();
    void List1_Click();
    void List3_Click();
    void Text1_Change();

protected:
    void Design() override;
    // The box under "内孔直径" on the coupling page (NU: DD) and, for EU, the boxes off the page.
    virtual void DesignBoreBoxes();
    // What a coupling pick writes after the table's rows (EU: the summed length and the bore).
    virtual void AfterCouplingRows(const tubing::CouplingRow& row) { (void)row; }
    Control& NextLabel() { return Label1[label_++]; }

private:
    void DesignFormPage();
    void DesignFitPage();
    void DesignPinPage();
    void DesignCouplingPage();
    int Entry(const Control& list) const { return list.ListIndex(); }

    const tubing::TubingTables& tables_;
    TubingLayout layout_;
    int label_ = 0;
    int line_ = 0;
};

}  // namespace qv
