#pragma once
// 11. Archimedean worm: seventeen dimensions of a worm of 20° axial profile angle from its pitch
// diameter, axial module and number of starts, with the measuring wire and the measurement over
// wires.
#include "forms/window.h"

namespace qv {

class 阿基米德蜗杆 : public Window {
public:
    阿基米德蜗杆() : Window("阿基米德蜗杆") {}

    Frame Frame1{this, "Frame1"};  // inputs
    Frame Frame2{this, "Frame2"};  // commands
    Frame Frame3{this, "Frame3"};  // results
    ControlArray<Label> Label1{this, "Label1"};
    TextBox txtdf{this, "txtdf"};  // pitch diameter d1, mm
    TextBox txtmc{this, "txtmc"};  // axial module m, mm
    TextBox txtz1{this, "txtz1"};  // number of starts
    CommandButton Command2{this, "Command2"};  // "计算"
    CommandButton Command1{this, "Command1"};  // "打印"

    TextBox txtde1{this, "txtde1"};      // tip diameter
    TextBox txtdi1{this, "txtdi1"};      // root diameter
    TextBox txtText1{this, "txtText1"};  // axial pitch
    TextBox txttn{this, "txttn"};        // normal pitch
    TextBox txtan{this, "txtan"};        // normal profile angle, degrees
    TextBox txtq{this, "txtq"};          // diameter quotient
    TextBox txtsn{this, "txtsn"};        // normal chordal tooth thickness
    TextBox txthx{this, "txthx"};        // chordal height
    TextBox txtsc{this, "txtsc"};        // axial tooth thickness
    TextBox txtf{this, "txtf"};          // tip width
    TextBox txtw{this, "txtw"};          // root width
    TextBox txth{this, "txth"};          // tooth depth
    TextBox txtd0{this, "txtd0"};        // measuring-wire diameter
    TextBox txtm5{this, "txtm5"};        // measurement over wires M
    TextBox txtc10{this, "txtc10"};      // lead angle: degrees
    TextBox txtc20{this, "txtc20"};      // minutes
    TextBox txtc30{this, "txtc30"};      // seconds

    void Command2_Click();
    void Command1_Click();

protected:
    void Design() override;
};

}  // namespace qv
