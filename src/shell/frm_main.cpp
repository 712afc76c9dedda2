#include "shell/frm_main.h"

#include "common/number_text.h"
#include "shell/menu_buttons.h"
#include "shell/money_words.h"

namespace qv {

void frmMain::Design() {
    Form("Quorvex", 6150, 6645);
    SetBackColor(colors::White);
    SSTab1.At(-60, 0, 6210, 6675).Tabs({"螺纹参数", "管螺纹", "计算软件", "API 6A", "重量计算", "工时定额"}, 0);

    // Page 0 "螺纹参数"
    Frame8.In(SSTab1, 0).At(570, 600, 5205, 2115).Caption("公制螺纹(特别适合非标螺纹计算)");
    Command1[13].In(Frame8).At(150, 420, 1845, 405).Caption("米制普通螺纹(M)").Back(colors::LightRed);
    Command1[17].In(Frame8).At(150, 990, 1845, 405).Caption("米制梯形螺纹(Tr)").Back(colors::LightRed);
    Command1[34].In(Frame8).At(150, 1530, 1845, 405).Caption("米制锯齿螺纹(B)").Back(colors::LightRed);
    Command1[40].In(Frame8).At(2190, 390, 585, 1530).Caption("米制普通螺纹的标准系列").Back(colors::LightRed).FontSize(9);
    Frame5.In(Frame8).At(3060, 300, 1995, 1635);
    Command240.In(Frame5).At(1350, 270, 405, 1185).Caption("使用说明");
    Frame3.In(SSTab1, 0).At(540, 3000, 5220, 3315).Caption("英制螺纹(特别适合非标螺纹计算)").Fore(colors::DarkBlue);
    Command1[18].In(Frame3).At(240, 450, 1725, 405).Caption("美制统一螺纹").Back(colors::LightRed);
    Command1[19].In(Frame3).At(240, 997, 1725, 405).Caption("ACME螺纹").Back(colors::LightRed);
    Command1[16].In(Frame3).At(240, 1544, 1725, 405).Caption("STUB ACME参数").Back(colors::LightRed);
    Command1[36].In(Frame3).At(240, 2091, 1725, 405).Caption("美制锯齿形螺纹").Back(colors::LightRed);
    Command1[37].In(Frame3).At(240, 2640, 1725, 405).Caption("英制锯齿形螺纹").Back(colors::LightRed);
    Frame2.In(Frame3).At(2280, 405, 2625, 1905).Caption("英文螺纹标准(双击打开)");
    Command1[0].In(Frame2).At(360, 390, 645, 600).Caption("使用说明").Back(colors::LightBlue);
    Command3.In(Frame2).At(360, 1140, 645, 585).Caption("使用说明");
    // Page 1 "管螺纹"
    Frame9.In(SSTab1, 1).At(270, 570, 5565, 5655);
    Label2[0].In(Frame9).At(300, 270, 5025, 1335).Caption("   1、由于圆锥螺纹带有锥度，不同位置横截面上的直径是不一样的。为了对圆锥螺纹的制作、测量有一个统一的标准，理论上人为规定深入内螺纹大端以内半个螺距的平面是基准平面，它的尺寸就是内外螺纹大径的基本尺寸.对一个实际锥螺纹来说有基准平面尺寸的平面就是基准平面。理论基准平面与实际基准平面会有一个误差，这个误差就是标准上规定的轴向移动量.").Fore(colors::Blue).FontSize(9, true);
    Label2[1].In(Frame9).At(510, 1620, 4695, 315).Caption("2、完整螺纹：牙顶和牙底都具有完整形状的螺纹.").Fore(colors::Blue).FontSize(9, true);
    Label2[2].In(Frame9).At(300, 1950, 5085, 525).Caption("  3、不完整螺纹：牙底完整而牙顶不完整的螺纹，这种螺纹可以顺利旋合.").Fore(colors::Blue).FontSize(9, true);
    Label2[3].In(Frame9).At(480, 2400, 4845, 225).Caption("4、螺尾：牙底不完整的螺纹，这种螺纹不能旋合.").Fore(colors::Blue).FontSize(9, true);
    Label2[4].In(Frame9).At(480, 2700, 4815, 225).Caption("5、有效螺纹：完整螺纹和不完整螺纹都称为有效螺纹.").Fore(colors::Blue).FontSize(9, true);
    Label2[5].In(Frame9).At(270, 3000, 4995, 855).Caption("  6、手旋合：手旋合规定由手不用太大的力将内外螺纹旋合在一起，使内外螺纹处于没有间隙了没有过盈的状态。对于锥螺纹来说，手旋合的位置应该是使内外螺纹的基面相重合。").Fore(colors::Blue).FontSize(9, true);
    Line2.In(Frame9).From(0, 3810, 5550, 3810).Fore(colors::LightBlue);
    Command1[20].In(Frame9).At(240, 3930, 2280, 405).Caption("管线管螺纹(LP)").Back(colors::LightRed);
    Command18.In(Frame9).At(2910, 3960, 2280, 405).Caption("英制密封管螺纹55°").Back(colors::LightRed);
    Command1[26].In(Frame9).At(240, 4500, 2280, 405).Caption("美制一般密封管螺纹(NPT)").Back(colors::LightRed).FontSize(9);
    Command1[5].In(Frame9).At(2910, 4500, 2280, 405).Caption("英制非密封管螺纹55°").Back(colors::LightRed);
    Command1[39].In(Frame9).At(270, 5100, 2280, 405).Caption("不加厚油管螺纹(NU)").Back(colors::LightRed);
    Command1[41].In(Frame9).At(2910, 5100, 2280, 405).Caption("外加厚油管螺纹(EU)").Back(colors::LightRed);
    // Page 2 "计算软件"
    Image1.In(SSTab1, 2).At(510, 630, 5190, 5385).Image("assets/menu/landscape.svg");
    Command1[4].In(SSTab1, 2).At(960, 1020, 1905, 465).Caption("常 用 计 算").Back(colors::LightRed);
    Command1[27].In(SSTab1, 2).At(3240, 1020, 1905, 465).Caption("孔中心距计算1").Back(colors::LightRed);
    Command1[32].In(SSTab1, 2).At(960, 1848, 1905, 465).Caption("孔中心距计算2").Back(colors::LightRed);
    Command1[7].In(SSTab1, 2).At(3240, 1848, 1905, 465).Caption("硬度换算表").Back(colors::LightRed);
    Command1[33].In(SSTab1, 2).At(960, 2676, 1905, 465).Caption("锻件余量与公差").Back(colors::LightRed);
    Command1[11].In(SSTab1, 2).At(3240, 2676, 1905, 465).Caption("螺栓设计").Back(colors::LightRed);
    Command1[6].In(SSTab1, 2).At(960, 3504, 1905, 465).Caption("三针及M值计算").Back(colors::LightRed);
    Command1[9].In(SSTab1, 2).At(3240, 3504, 1905, 465).Caption("蜗杆参数计算").Back(colors::LightRed);
    Command1[12].In(SSTab1, 2).At(960, 4332, 1905, 465).Caption("压缩弹簧设计").Back(colors::LightRed);
    Command1[31].In(SSTab1, 2).At(3240, 4332, 1905, 465).Caption("搓滚丝毛坯直径").Back(colors::LightRed);
    Command1[8].In(SSTab1, 2).At(960, 5160, 1905, 465).Caption("网上搜集的软件").Back(colors::LightRed);
    Command1[2].In(SSTab1, 2).At(3240, 5160, 1905, 465).Caption("螺纹、标准代号").Back(colors::LightRed);
    // Page 3 "API 6A"
    Frame10.In(SSTab1, 3).At(600, 480, 4755, 3765).Caption("API 6A 20版资料").FontSize(12);
    Command1[14].In(Frame10).At(270, 420, 1935, 405).Caption("法兰规范螺栓尺寸").Back(colors::LightRed);
    Command80.In(Frame10).At(2520, 420, 1935, 405).Caption("变径升高管重量");
    Command12.In(Frame10).At(270, 966, 1935, 405).Caption("套管头(法兰)重量");
    Command16.In(Frame10).At(2520, 966, 1935, 405).Caption("同规格升高管重量");
    Command13.In(Frame10).At(270, 1512, 1935, 405).Caption("套管头(螺纹)重量");
    Command14.In(Frame10).At(2520, 1512, 1935, 405).Caption("采油树三通重量");
    Command2.In(Frame10).At(270, 2058, 1935, 405).Caption("API.6A有关资料").FontSize(12);
    Command15.In(Frame10).At(2520, 2058, 1935, 405).Caption("采油树四通重量");
    Command17.In(Frame10).At(270, 2604, 1935, 405).Caption("油管头重量计算");
    Command800.In(Frame10).At(2520, 2604, 1935, 405).Caption("栽丝法兰重量计算");
    Command50.In(Frame10).At(270, 3150, 795, 405).Caption("盲法兰");
    Command808.In(Frame10).At(1170, 3150, 1005, 405).Caption("仪表法兰");
    Command49.In(Frame10).At(2520, 3150, 1935, 405).Caption("2\"LP 3\"LP双公短节");
    Frame6.In(SSTab1, 3).At(600, 4410, 4770, 795).Caption("重量转换").Back(colors::LightCyan);
    Label3[0].In(Frame6).At(390, 360, 585, 285).Caption("输入磅").FontSize(9);
    Text12.In(Frame6).At(1050, 315, 945, 285).FontSize(9, true);
    Label3[3].In(Frame6).At(2130, 360, 315, 225).Caption("LBS").FontSize(9);
    Label3[1].In(Frame6).At(2580, 360, 165, 225).Caption("=").FontSize(9);
    Text13.In(Frame6).At(2790, 315, 1155, 285).FontSize(9, true);
    Label3[4].In(Frame6).At(4050, 330, 315, 225).Caption("Kg").FontSize(9);
    Frame1[0].In(SSTab1, 3).At(600, 5280, 4755, 1155).Caption("小写转换成大写").Back(colors::LightGreen).Fore(colors::Blue);
    lblLabels[20].In(Frame1[0]).At(570, 300, 1635, 255).Caption("输入小写金额：").FontSize(9);
    Text8.In(Frame1[0]).At(1920, 210, 1980, 315).FontSize(12);
    Text9.In(Frame1[0]).At(480, 630, 3555, 315).Fore(colors::Blue).FontSize(10.5, true);
    // Page 4 "重量计算"
    Frame7.In(SSTab1, 4).At(390, 450, 5385, 5295);
    Command5.In(Frame7).At(480, 300, 1005, 345).Caption("法兰类").FontSize(9, true).Back(colors::LightBlue);
    Command6.In(Frame7).At(2220, 300, 1005, 345).Caption("短节类").FontSize(9, true).Back(colors::LightBlue);
    Command9.In(Frame7).At(4050, 330, 1005, 345).Caption("罩类").FontSize(9, true).Back(colors::LightBlue);
    Image2.In(Frame7).At(180, 720, 1455, 1095).Image("assets/menu/part_disc.svg");
    Image3[0].In(Frame7).At(1980, 720, 1455, 1095).Image("assets/menu/part_spool.svg");
    Image3[1].In(Frame7).At(3780, 720, 1455, 1095).Image("assets/menu/part_sleeve.svg");
    Command11.In(Frame7).At(480, 1860, 1005, 345).Caption("长轴类").FontSize(9, true).Back(colors::LightBlue);
    Command7.In(Frame7).At(2220, 1890, 1005, 345).Caption("凸台类").FontSize(9, true).Back(colors::LightBlue);
    Command1[1].In(Frame7).At(3930, 1920, 1125, 345).Caption("方管类").FontSize(9, true).Back(colors::LightBlue);
    Image10.In(Frame7).At(180, 2250, 1455, 1125).Image("assets/menu/part_shaft.svg");
    Image4[0].In(Frame7).At(1980, 2280, 1455, 1095).Image("assets/menu/part_boss.svg");
    Image4[1].In(Frame7).At(3780, 2310, 1455, 1095).Image("assets/menu/part_rect_tube.svg");
    Command4.In(Frame7).At(450, 3480, 1005, 345).Caption("矩形类").FontSize(9, true).Back(colors::LightBlue);
    Command10.In(Frame7).At(2040, 3540, 1035, 345).Caption("其它类").Back(colors::LightBlue);
    Command1[38].In(Frame7).At(3210, 3540, 2025, 765).Caption("方组合阀、螺纹四通、铸件四通、Y型组合阀、园组合阀").Back(colors::LightBlue);
    Image5.In(Frame7).At(210, 3900, 1455, 1095).Image("assets/menu/part_block.svg");
    Command1[30].In(Frame7).At(2040, 3990, 1035, 315).Caption("螺栓螺母").Back(colors::LightBlue);
    Command1[15].In(Frame7).At(2010, 4380, 3225, 675).Caption("油管头、油管挂、阀杆、阀体、节流阀、套管头、组合阀、阀板").Back(colors::LightBlue);
    // Page 5 "工时定额"
    Frame1[1].In(SSTab1, 5).At(420, 510, 5355, 3960).Caption("单位：分钟");
    Command1[35].In(Frame1[1]).At(315, 270, 1275, 405).Caption("使用方法").Back(colors::LightRed);
    Command1[21].In(Frame1[1]).At(1995, 270, 1275, 405).Caption("车 加 工").Back(colors::LightRed);
    Command1[22].In(Frame1[1]).At(3645, 270, 1275, 405).Caption("刨 加 工").Back(colors::LightRed);
    Command1[23].In(Frame1[1]).At(300, 825, 1275, 405).Caption("立铣加工").Back(colors::LightRed);
    Command1[3].In(Frame1[1]).At(1980, 810, 1275, 405).Caption("摇臂钻床").Back(colors::LightRed);
    Command1[28].In(Frame1[1]).At(3645, 840, 1275, 405).Caption("钳工加工").Back(colors::LightRed);
    Command1[24].In(Frame1[1]).At(300, 1395, 1275, 405).Caption("镗床加工").Back(colors::LightRed);
    Command1[10].In(Frame1[1]).At(1980, 1380, 1275, 405).Caption("立车加工").Back(colors::LightRed);
    Command1[29].In(Frame1[1]).At(3630, 1380, 1275, 405).Caption("龙门刨加工").Back(colors::LightRed);
    Command1[25].In(Frame1[1]).At(315, 1950, 1275, 405).Caption("磨床加工").Back(colors::LightRed);
    Command150.In(SSTab1, 5).At(2430, 2460, 1245, 405).Caption("进入网站");
    Label1[2].In(Frame1[1]).At(270, 2520, 4845, 645).Caption("2.工时定额编制的最高境界：同一张图纸、在相同的加工工艺情况下，不同的工艺人员编制的工时定额要一样，相同的人过去和现在编制的工时定额要一样。").Fore(colors::Blue);
    Label1[3].In(Frame1[1]).At(270, 3240, 4905, 675).Caption("3. 此软件计算的工时是综合工时,包括机动时间、测量时间、磨刀时间、休息时间等(装卸时间和准终时间要另算)。").Fore(colors::Blue);
    Frame4.In(SSTab1, 5).At(420, 4590, 5325, 1695).Caption("公英制尺寸转换").Back(colors::LightCyan);
    lblLabels[2].In(Frame4).At(510, 300, 855, 225).Caption("英制尺寸").Font({kKaiTi, 10.5});
    txtT1.In(Frame4).At(1410, 240, 1095, 315).FontSize(10.5, true);
    lblLabels[3].In(Frame4).At(2550, 270, 420, 255).Caption("英寸").Font({kKaiTi, 10.5});
    lblLabels[4].In(Frame4).At(3030, 285, 195, 255).Caption("=");
    txtT2.In(Frame4).At(3210, 240, 1095, 315).FontSize(10.5, true);
    lblLabels[6].In(Frame4).At(4440, 300, 270, 255).Caption("mm").Font({kKaiTi, 10.5});
    Line9[0].In(Frame4).From(30, 600, 5580, 600).Fore(colors::Green);
    lblLabels[0].In(Frame4).At(510, 720, 915, 285).Caption("公制尺寸").Font({kKaiTi, 10.5});
    txtT3.In(Frame4).At(1410, 690, 1095, 315).FontSize(10.5, true);
    lblLabels[1].In(Frame4).At(2580, 720, 270, 300).Caption("mm").Font({kKaiTi, 10.5});
    lblLabels[5].In(Frame4).At(2910, 750, 195, 195).Caption("=");
    txtT4.In(Frame4).At(3210, 690, 1095, 315).FontSize(10.5, true);
    lblLabels[8].In(Frame4).At(4410, 780, 450, 255).Caption("英寸").Font({kKaiTi, 10.5});
    Line9[3].In(Frame4).From(30, 1110, 5340, 1110).Fore(colors::Green);
    lblLabels[12].In(Frame4).At(480, 1230, 825, 375).Caption("输入英尺(ft)").FontSize(9);
    Text3.In(Frame4).At(1410, 1230, 1095, 315).FontSize(10.5, true);
    lblLabels[11].In(Frame4).At(2610, 1260, 270, 300).Caption("ft").FontSize(9);
    lblLabels[10].In(Frame4).At(2910, 1275, 270, 255).Caption("=").FontSize(9);
    Text4.In(Frame4).At(3210, 1230, 1095, 315).FontSize(10.5, true);
    lblLabels[7].In(Frame4).At(4500, 1290, 270, 225).Caption("mm").FontSize(9);

    Command1.OnClick([this](int index) { Command1_Click(index); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
    Command9.OnClick([this] { Command9_Click(); });
    Command10.OnClick([this] { Command10_Click(); });
    Command11.OnClick([this] { Command11_Click(); });
    Command12.OnClick([this] { Command12_Click(); });
    Command13.OnClick([this] { Command13_Click(); });
    Command14.OnClick([this] { Command14_Click(); });
    Command15.OnClick([this] { Command15_Click(); });
    Command16.OnClick([this] { Command16_Click(); });
    Command17.OnClick([this] { Command17_Click(); });
    Command18.OnClick([this] { Command18_Click(); });
    Command49.OnClick([this] { Command49_Click(); });
    Command50.OnClick([this] { Command50_Click(); });
    Command80.OnClick([this] { Command80_Click(); });
    Command240.OnClick([this] { Command240_Click(); });
    Command800.OnClick([this] { Command800_Click(); });
    Command808.OnClick([this] { Command808_Click(); });
    Command150.OnClick([this] { Command150_Click(); });
    txtT1.OnChange([this] { txtT1_Change(); }, {&txtT2});
    txtT3.OnChange([this] { txtT3_Change(); }, {&txtT4});
    Text3.OnChange([this] { Text3_Change(); }, {&Text4});
    Text12.OnChange([this] { Text12_Change(); }, {&Text13});
    Text8.OnChange([this] { Text8_Change(); });
}

// A button whose window is not part of this build opens nothing.
void frmMain::Command1_Click(int Index) { OpenWindow(MenuButtonTable.at(static_cast<std::size_t>(Index))); }
void frmMain::Command2_Click() { OpenWindow(WindowOfButton("Command2")); }
void frmMain::Command3_Click() { OpenWindow(WindowOfButton("Command3")); }
void frmMain::Command4_Click() { OpenWindow(WindowOfButton("Command4")); }
void frmMain::Command5_Click() { OpenWindow(WindowOfButton("Command5")); }
void frmMain::Command6_Click() { OpenWindow(WindowOfButton("Command6")); }
void frmMain::Command7_Click() { OpenWindow(WindowOfButton("Command7")); }
void frmMain::Command9_Click() { OpenWindow(WindowOfButton("Command9")); }
void frmMain::Command10_Click() { OpenWindow(WindowOfButton("Command10")); }
void frmMain::Command11_Click() { OpenWindow(WindowOfButton("Command11")); }
void frmMain::Command12_Click() { OpenWindow(WindowOfButton("Command12")); }
void frmMain::Command13_Click() { OpenWindow(WindowOfButton("Command13")); }
void frmMain::Command14_Click() { OpenWindow(WindowOfButton("Command14")); }
void frmMain::Command15_Click() { OpenWindow(WindowOfButton("Command15")); }
void frmMain::Command16_Click() { OpenWindow(WindowOfButton("Command16")); }
void frmMain::Command17_Click() { OpenWindow(WindowOfButton("Command17")); }
void frmMain::Command18_Click() { OpenWindow(WindowOfButton("Command18")); }
void frmMain::Command49_Click() { OpenWindow(WindowOfButton("Command49")); }
void frmMain::Command50_Click() { OpenWindow(WindowOfButton("Command50")); }
void frmMain::Command80_Click() { OpenWindow(WindowOfButton("Command80")); }
void frmMain::Command240_Click() { OpenWindow(WindowOfButton("Command240")); }
void frmMain::Command800_Click() { OpenWindow(WindowOfButton("Command800")); }
void frmMain::Command808_Click() { OpenWindow(WindowOfButton("Command808")); }

// The maker's home page, in the desktop's default browser; the menu does not wait for it.
void frmMain::Command150_Click() { OpenUrl("https://www.quorvex.example/"); }

// ---- live converters: every change of the typed text rewrites the result beside it

namespace {

// Feet: exactly the double product 12 × 25.4, one unit in the last place below 304.8.
constexpr double kMillimetresPerFoot = 12.0 * 25.4;
constexpr double kKilogramsPerPound = 0.4535;

// Inches and millimetres convert in single precision: the result is written with at most 7
// significant digits, read back and shown with three decimals.
void ShowSingleWithThreeDecimals(Control& box, double result) {
    box.SetText(SingleText(ToSingle(result)));
    box.SetText(FormatText(box.GetText(), "0.000"));
}

}  // namespace

void frmMain::txtT1_Change() {
    float inches = ToSingle(LenientNumber(txtT1.GetText()));
    ShowSingleWithThreeDecimals(txtT2, static_cast<double>(inches) * 25.4);
}

void frmMain::txtT3_Change() {
    float millimetres = ToSingle(LenientNumber(txtT3.GetText()));
    ShowSingleWithThreeDecimals(txtT4, static_cast<double>(millimetres) / 25.4);
}

void frmMain::Text3_Change() { Text4.SetText(Format(StrictNumber(Text3.GetText()) * kMillimetresPerFoot, "0.000")); }

void frmMain::Text12_Change() { Text13.SetText(Format(StrictNumber(Text12.GetText()) * kKilogramsPerPound, "0.000")); }

// ---- money amount in capital numerals

void frmMain::Text8_Change() { Text9.SetText(MoneyInCapitals(Text8.GetText())); }

QV_REGISTER_WINDOW(frmMain)

}  // namespace qv
