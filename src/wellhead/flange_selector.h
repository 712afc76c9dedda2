#pragma once
// The flange selector of the wellhead windows: a group of rated-pressure options and a group of
// nominal-bore options, under the designer names a window gives them, placed in the window's own
// frames. It only answers which pressure and which bore are set: it has no action and knows no
// table (the window looks the pair up in the table it needs, see engineering/api_flange.h).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engineering/api_flange.h"
#include "forms/control.h"

namespace qv {

class Window;

// Where a group's options stand in their frame, twips: option i sits in column i / rows and row
// i % rows, each column `columnStep` right of the one before and each row `rowStep` below; all
// in `font` (the label under a bore option too).
struct OptionGrid {
    int left = 0, top = 0;
    int width = 0, height = 0;
    int rows = 1;
    int rowStep = 0, columnStep = 0;
    FontSpec font{};
};

// The six rated pressures, 2000 to 20000 psi.
class PressureOptions {
public:
    // `names`: the six designer names, 2000 psi first.
    PressureOptions(Window* window, const std::vector<std::string>& names);

    OptionButton& operator[](api::RatedPressure pressure);
    // Places the options in `frame` on `grid`, captioned, with `initial` set.
    void Place(Control& frame, const OptionGrid& grid, api::RatedPressure initial);
    // Places one option where a window's layout puts it, captioned (the window sets the initial
    // one with Checked()).
    Control& PlaceOption(api::RatedPressure pressure, Control& frame, int left, int top, int width, int height);
    // The one set option; none only before the design has run.
    std::optional<api::RatedPressure> Selected() const;

private:
    std::deque<OptionButton> options_;
};

// The nominal bores in one column, from 1-13/16 on: all sixteen, or the first seven where a
// window offers only those. The label telling that the fourth option is 3-1/16 from 10000 psi
// stands on a row of its own under that option.
class BoreOptions {
public:
    // `names`: the options' designer names, 1-13/16 first; `labelName`: the label under option 4
    // (empty where the window has none).
    BoreOptions(Window* window, const std::vector<std::string>& names, std::string labelName = "");

    OptionButton& operator[](api::NominalBore bore);
    Label* BoreLabel() { return label_ ? &*label_ : nullptr; }
    // Places the options in `frame` one per row of `grid` (its rows: the options plus the label's
    // row), the label indented by `labelIndent` under option 4, captioned, with `initial` set.
    void Place(Control& frame, const OptionGrid& grid, api::NominalBore initial, int labelIndent = 270);
    // One option, or the label, where a window's layout puts it, captioned.
    Control& PlaceOption(api::NominalBore bore, Control& frame, int left, int top, int width, int height);
    Control& PlaceLabel(Control& frame, int left, int top, int width, int height);
    std::optional<api::NominalBore> Selected() const;

private:
    std::deque<OptionButton> options_;
    std::optional<Label> label_;
};

// One flange: a pressure group and a bore group.
class FlangeSelector {
public:
    FlangeSelector(Window* window, const std::vector<std::string>& pressureNames,
                   const std::vector<std::string>& boreNames, std::string labelName = "")
        : pressures(window, pressureNames), bores(window, boreNames, std::move(labelName)) {}

    PressureOptions pressures;
    BoreOptions bores;

    // The pair set now.
    std::optional<api::FlangeKey> Selected() const;
};

// The designer names most wellhead windows give their selector(s).
namespace selector_names {
// Pressures of a window's only (or top) selector, and of a bottom selector.
inline const std::vector<std::string> kOptionPressures{"Option2000", "Option3000", "Option5000",
                                                       "Option10000", "Option15000", "Option20000"};
inline const std::vector<std::string> kOpPressures{"Op2000", "Op3000", "Op5000", "Op10000", "Op15000", "Op20000"};
// Bores of a window's only (or top) selector, and of a bottom selector.
inline const std::vector<std::string> kOpBores{"Op46", "Op52", "Op65", "Op78", "Op103", "Op130", "Op180", "Op230",
                                               "Op11", "Op13", "Op16", "Op18", "Op20", "Op21", "Op26", "Op30"};
inline const std::vector<std::string> kOBores{"O46", "O52", "O65", "O80", "O103", "O130", "O180", "O230",
                                              "O11", "O13", "O16", "O18", "O20", "O21", "O26", "O30"};
}  // namespace selector_names

}  // namespace qv
