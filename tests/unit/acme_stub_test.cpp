// Stub ACME tables and the Stub window's list: the tolerance form, the gauge tolerance rows at
// their bounds, the fixed texts, and the standard sizes checked against the relations the
// standard's values keep (a cell lost or shifted in the table breaks one of them).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "engineering/acme_tables.h"
#include "forms/window.h"
#include "threads/stub_acme.h"

namespace qv::acme {
namespace {

TEST(StubAcmeTables, ToleranceForm) {
    // 8 threads, 1 inch: 0.01061 + 0.00600 -> 0.0166
    StubTolerance t = StubAcmePitchDiameterTolerance(8, 1);
    EXPECT_EQ(Format(t.Td2, "0.0000"), "0.0166");
    EXPECT_EQ(t.t2, 0.006);
    // 3/4-6: the pitch term 0.01225 held in single precision makes the sum 0.0174, not 0.0175
    EXPECT_EQ(Format(StubAcmePitchDiameterTolerance(6, 0.75).Td2, "0.0000"), "0.0174");
}

TEST(StubAcmeTables, PlugGaugeToleranceRowsIncludeTheirUpperBound) {
    struct Case {
        double n, mm;
    };
    const Case cases[] = {{std::nextafter(11.0, 12.0), 0.01524}, {11, 0.01778}, {9.5, 0.02032}, {7.5, 0.02286},
                          {5.5, 0.0254}, {4.5, 0.02794}, {3.7, 0.03302}, {2.8, 0.03556}, {2.2, 0.0381},
                          {1.8, 0.04572}, {1.2, 0.05334}, {0.5, 0.05334}, {100, 0.01524}};
    for (const Case& c : cases) EXPECT_EQ(StubAcmePlugTolerance(c.n), c.mm) << c.n;
}

TEST(StubAcmeTables, FixedTextsNeedTheExactSize) {
    EXPECT_STREQ(StubAcmeFixedText(StubBox::s10, 0.25, 16), "0.2167");
    EXPECT_STREQ(StubAcmeFixedText(StubBox::s13, 0.3125, 14), "0.2597");
    EXPECT_STREQ(StubAcmeFixedText(StubBox::s26, 0.625, 8), "0.5562");
    EXPECT_EQ(StubAcmeFixedText(StubBox::s10, 0.25, 14), nullptr);
    EXPECT_EQ(StubAcmeFixedText(StubBox::s26, 0.3125, 14), nullptr);
    EXPECT_STREQ(StubAcmeNotGoMajor(0.4375), "10.848");
    EXPECT_EQ(StubAcmeNotGoMajor(0.75), nullptr);
}

// The nominal size of a list text: "1-1/4\"" is 1.25, "3/8\"" 0.375, "2\"" 2.
double SizeOf(const std::string& text) {
    std::string s = text.substr(0, text.size() - 1);
    double whole = 0;
    std::size_t dash = s.find('-');
    if (s.find('/') == std::string::npos) return StrictNumber(s);
    if (dash != std::string::npos) {
        whole = StrictNumber(s.substr(0, dash));
        s = s.substr(dash + 1);
    }
    std::size_t slash = s.find('/');
    return whole + StrictNumber(s.substr(0, slash)) / StrictNumber(s.substr(slash + 1));
}

TEST(StubAcmeTables, StandardSizesKeepTheStandardsRelations) {
    const double kHalfDigit = 0.00005 + 1e-9;  // four-decimal values
    double previous = 0;
    for (const StubStandardSize& row : StubAcmeStandardSizes) {
        const std::string name = row.text;
        ASSERT_EQ(name.back(), '"') << name;
        const double D = SizeOf(name);
        EXPECT_GT(D, previous) << name;
        previous = D;
        const double P = 1.0 / row.tpi;
        const auto& e = row.external;
        const auto& i = row.internal;
        const double Td2 = StubAcmePitchDiameterTolerance(row.tpi, D).Td2;
        EXPECT_EQ(e[0], D) << name;
        EXPECT_NEAR(e[2] - e[3], Td2, 1e-9) << name;        // external pitch tolerance
        EXPECT_NEAR(e[4] - e[5], Td2, 1e-9) << name;        // external minor tolerance
        EXPECT_NEAR(i[1] - i[0], Td2, 1e-9) << name;        // internal major tolerance
        EXPECT_NEAR(i[3] - i[2], Td2, 1e-9) << name;        // internal pitch tolerance
        EXPECT_NEAR(i[0], D + (row.tpi >= 12 ? 0.01 : 0.02), 1e-9) << name;
        EXPECT_NEAR(i[2], D - 0.3 * P, kHalfDigit) << name;
        EXPECT_NEAR(i[2], e[2] + AcmeAllowance(D, AcmeClass::G2), 1e-9) << name;
        EXPECT_NEAR(i[4], D - 0.6 * P, kHalfDigit) << name;
        EXPECT_NEAR(i[5] - i[4], 0.05 * P, kHalfDigit) << name;
    }
    EXPECT_STREQ(StubAcmeStandardSizes[10].text, "1-1/4\"");
}

// The window opens from the menu on page 0 with no size picked; the list shows the 23 sizes, and
// a list action with no entry selected writes the 5 inch size.
TEST(StubAcmeWindow, ListAndStart) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    menu->FindControl("Command1(16)")->UserClick();
    auto* stub = dynamic_cast<STUB*>(WindowInstance("STUB"));
    ASSERT_NE(stub, nullptr);
    EXPECT_TRUE(stub->Loaded());
    EXPECT_EQ(stub->SSTab1.CurrentTab(), 0);
    EXPECT_EQ(stub->ListN.ListIndex(), -1);
    ASSERT_EQ(stub->ListN.ListCount(), 23);
    EXPECT_EQ(stub->ListN.ListItem(0), "1/4\"");
    EXPECT_EQ(stub->ListN.ListItem(22), "5\"");
    stub->RunAction([stub] { stub->ListN_Click(); });
    EXPECT_EQ(stub->N1.GetText(), "2");
    EXPECT_EQ(stub->N12.GetText(), "118.872");
    ResetAllWindows();
}

}  // namespace
}  // namespace qv::acme
