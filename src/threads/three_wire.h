#pragma once
// The general three-wire calculator: the theoretical best wire and the measurement over three
// wires M of any symmetrical thread profile, whatever its flank angle (60°, 55°, 30°, 29°, 15° ...).
// Page 0 takes the pitch in millimetres, page 1 in threads per inch; page 2 computes M and the
// lead angle of multi-start and large-helix threads, where the wires lean with the helix, and
// opens the worked example of such a measurement. The window opens on page 2.
#include "forms/window.h"

namespace qv {

class 通用三针测量M值 : public Window {
public:
    通用三针测量M值() : Window("通用三针测量M值") {}

    TabControl SSTab1{this, "SSTab1"};

    // ======================================================================== page 0 "螺距：mm/牙"
    Frame Frame1{this, "Frame1"};  // "三针直径计算"
    TextBox sz1{this, "sz1"};      // pitch, mm
    TextBox sz2{this, "sz2"};      // flank angle, degrees
    TextBox sz3{this, "sz3"};      // theoretical best wire, shows three decimals
    CommandButton Command3{this, "Command3"};  // "显示"
    Frame Frame2{this, "Frame2"};  // "三针测量M值计算"
    TextBox sz4{this, "sz4"};      // pitch, mm
    TextBox sz5{this, "sz5"};      // flank angle, degrees
    ComboBox d01{this, "d01"};     // wire actually used
    TextBox sz7{this, "sz7"};      // pitch diameter of the external thread
    TextBox sz8{this, "sz8"};      // M, shows three decimals
    CommandButton Command2{this, "Command2"};  // "显示M值"
    CommandButton Command1{this, "Command1"};  // "打 印"
    ControlArray<Label> lblMm{this, "lblMm"};

    void Command3_Click();
    void Command2_Click();
    void Command1_Click();
    void Sz3_Change();
    void Sz8_Change();

    // ======================================================================== page 1 "螺距：牙/英寸"
    Frame Frame3{this, "Frame3"};  // "三针直径计算"
    TextBox sz10{this, "sz10"};    // threads per inch
    TextBox sz20{this, "sz20"};    // flank angle, degrees
    TextBox sz30{this, "sz30"};    // theoretical best wire, shows three decimals
    CommandButton Command6{this, "Command6"};  // "显示"
    Frame Frame4{this, "Frame4"};  // "三针测量M值计算"
    TextBox sz40{this, "sz40"};    // threads per inch
    TextBox sz50{this, "sz50"};    // flank angle, degrees
    ComboBox Combo1{this, "Combo1"};  // wire actually used
    TextBox sz70{this, "sz70"};    // pitch diameter of the external thread
    TextBox sz80{this, "sz80"};    // M, shows three decimals
    CommandButton Command5{this, "Command5"};  // "显示M值"
    CommandButton Command4{this, "Command4"};  // "打 印"
    ControlArray<Label> lblTpi{this, "lblTpi"};

    void Command6_Click();
    void Command5_Click();
    void Command4_Click();
    void Sz30_Change();
    void Sz80_Change();

    // ======================================================================== page 2 "多线大螺旋角螺纹"
    Frame Frame5{this, "Frame5"};  // "三针直径计算"
    TextBox Text6{this, "Text6"};  // pitch, mm
    TextBox Text7{this, "Text7"};  // flank angle, degrees
    TextBox Text8{this, "Text8"};  // theoretical best wire, shows three decimals
    CommandButton Command9{this, "Command9"};  // "显示"
    Frame Frame6{this, "Frame6"};  // "多线螺纹、大螺旋角螺纹三针测量M值计算"
    TextBox txtd2{this, "txtd2"};  // pitch diameter of the external thread
    TextBox txtt{this, "txtt"};    // pitch, mm
    TextBox txtr{this, "txtr"};    // flank angle, degrees
    ComboBox txtd0{this, "txtd0"}; // wire actually used
    TextBox txtn{this, "txtn"};    // number of starts
    CommandButton Command101{this, "Command101"};  // "显示M值"
    Line Line1{this, "Line1"};
    TextBox Text101{this, "Text101"};  // lead angle, degrees
    TextBox txtm{this, "txtm"};        // M
    CommandButton Command7{this, "Command7"};  // "举例"
    ControlArray<Label> lblLead{this, "lblLead"};

    void Command9_Click();
    void Command101_Click();
    void Command7_Click();
    void Text8_Change();

protected:
    void Design() override;

private:
    void DesignMillimetrePage();
    void DesignInchPage();
    void DesignMultiStartPage();
};

}  // namespace qv
