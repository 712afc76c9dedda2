#pragma once
// 32. Thread-rolling blank diameter: the largest and smallest diameter of the blank from which an
// external 60° thread is rolled, their mean and half range, by the workshop rule that the blank
// limits lie 0.3 of the pitch-diameter tolerance inside the pitch-diameter limits, less four times
// the plating thickness per side. Page 0 for metric threads (GB/T 197 tolerances), page 1 for
// unified inch threads of classes 1A, 2A and 3A. The two pages share no data and no actions.
#include <string_view>

#include "engineering/unified_thread_tables.h"
#include "forms/window.h"

namespace qv {

class 搓滚丝毛坯直径 : public Window {
public:
    搓滚丝毛坯直径() : Window("搓滚丝毛坯直径") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};
    // Control arrays whose elements stand on both pages.
    ControlArray<Frame> Frame3{this, "Frame3"};  // (9), (1): metric page; (17), (19), (0): unified page
    ControlArray<Label> lblMD{this, "lblMD"};

    // ======================================================================== page 0, metric
    TextBox txtd{this, "txtd"};        // nominal diameter d, mm
    TextBox txte{this, "txte"};        // pitch P, mm
    ComboBox Combo1{this, "Combo1"};   // tolerance grade
    TextBox Text101{this, "Text101"};  // plating thickness per side, mm
    ComboBox Combo2{this, "Combo2"};   // fundamental-deviation position
    Label Label17{this, "Label17"};
    TextBox d0max{this, "d0max"};      // largest blank diameter
    Label Label16{this, "Label16"};
    TextBox d0min{this, "d0min"};      // smallest blank diameter
    Label Label15{this, "Label15"};
    TextBox Text2{this, "Text2"};      // mean blank diameter
    Label Label14{this, "Label14"};
    TextBox Text1{this, "Text1"};      // half range
    Picture Image1{this, "Image1"};    // the blank rule as a formula
    CommandButton Command3{this, "Command3"};  // "计 算"
    Label Label6{this, "Label6"};

    void Command3_Click();

    // ======================================================================== page 1, unified
    TextBox txtText24{this, "txtText24"};  // whole inches of the size
    TextBox txtText55{this, "txtText55"};  // numerator
    Line Line5{this, "Line5"};             // the fraction stroke
    TextBox txtText23{this, "txtText23"};  // denominator
    TextBox txtw4{this, "txtw4"};          // threads per inch
    TextBox Text3{this, "Text3"};          // plating thickness per side, mm
    OptionButton Op1{this, "Op1"};         // class 1A
    OptionButton Op2{this, "Op2"};         // class 2A
    OptionButton Op3{this, "Op3"};         // class 3A
    CommandButton Command1{this, "Command1"};  // "计算"
    Label Label11{this, "Label11"};
    TextBox Text30{this, "Text30"};        // largest blank diameter, mm
    Label Label10{this, "Label10"};
    TextBox Text40{this, "Text40"};        // smallest blank diameter, mm
    Label Label9{this, "Label9"};
    TextBox Text10{this, "Text10"};        // mean blank diameter, mm
    Label Label8{this, "Label8"};
    TextBox Text12{this, "Text12"};        // half range, mm
    Picture Image2{this, "Image2"};        // the blank rule as a formula

    void Command1_Click();
    void Text3_Change();
    void Text10_Change();
    void Text12_Change();

protected:
    void Design() override;

private:
    void DesignMetricPage();
    void DesignUnifiedPage();
    // One class block of the unified page: the limits of the blank of size D (inch), pitch P
    // (inch) and class 2A tolerance T into Text30, Text40, Text10 and Text12.
    void WriteUnifiedBlank(unified::ExternalClass cls, double D, double P, float T);
};

}  // namespace qv
