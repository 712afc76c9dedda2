/*
 * Places the options of one pressure group and one bore group in a frame and reports which of them
 * is set. Positions on an OptionGrid come from a slot number, turned into a column and a row. The
 * bore group may also hold a label, which takes the slot after the fourth option and pushes the
 * later options down one row. Each group answers with the enum value at the index of its first
 * checked option, and FlangeSelector joins the two answers into a FlangeKey only when both are
 * set.
 */
#include "wellhead/flange_selector.h"

#include <cstddef>
#include <stdexcept>

#include "forms/window.h"

namespace qv {

namespace {

// The enum's order must match the order of the designer names and of the caption tables, because
// this index is used for both.
std::size_t Index(api::RatedPressure p) { return static_cast<std::size_t>(p); }
std::size_t Index(api::NominalBore b) { return static_cast<std::size_t>(b); }

// With rows = 6 and slot 3, the control goes to column 0, row 3. With rows = 6 and slot 7, it goes
// to column 1, row 1.
void PlaceOnGrid(Control& control, Control& frame, const OptionGrid& grid, int slot) {
    int column = slot / grid.rows;
    int row = slot % grid.rows;
    control.In(frame)
        .At(grid.left + column * grid.columnStep, grid.top + row * grid.rowStep, grid.width, grid.height)
        .Font(grid.font);
}

// The label's row comes right after option 4 (index 3).
constexpr int kLabelSlot = 4;

}  // namespace

PressureOptions::PressureOptions(Window* window, const std::vector<std::string>& names) {
    // The names must match the caption table one for one, since each option takes the caption at
    // its own index.
    if (names.size() != api::RatedPressureOptions.size()) throw std::logic_error("six pressure options");
    // A deque keeps the earlier options at the same address as later ones are added.
    for (const std::string& name : names) options_.emplace_back(window, name);
}

OptionButton& PressureOptions::operator[](api::RatedPressure pressure) { return options_.at(Index(pressure)); }

void PressureOptions::Place(Control& frame, const OptionGrid& grid, api::RatedPressure initial) {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        PlaceOnGrid(options_[i], frame, grid, static_cast<int>(i));
        options_[i].Caption(api::RatedPressureOptions[i]);
    }
    // at() throws when initial lies outside the options.
    options_.at(Index(initial)).Checked();
}

Control& PressureOptions::PlaceOption(api::RatedPressure pressure, Control& frame, int left, int top, int width,
                                      int height) {
    return (*this)[pressure].In(frame).At(left, top, width, height).Caption(api::RatedPressureOptions[Index(pressure)]);
}

std::optional<api::RatedPressure> PressureOptions::Selected() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i].IsChecked()) return static_cast<api::RatedPressure>(i);
    return std::nullopt;
}

BoreOptions::BoreOptions(Window* window, const std::vector<std::string>& names, std::string labelName) {
    // A group may have fewer options than the table, but never more, because captions are looked
    // up by index.
    if (names.empty() || names.size() > api::NominalBoreOptions.size()) throw std::logic_error("1 to 16 bore options");
    for (const std::string& name : names) options_.emplace_back(window, name);
    if (!labelName.empty()) label_.emplace(window, std::move(labelName));
}

OptionButton& BoreOptions::operator[](api::NominalBore bore) { return options_.at(Index(bore)); }

void BoreOptions::Place(Control& frame, const OptionGrid& grid, api::NominalBore initial, int labelIndent) {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        int slot = static_cast<int>(i);
        // With a label, option index 4 goes to slot 5, because slot 4 belongs to the label.
        if (label_ && slot >= kLabelSlot) ++slot;
        PlaceOnGrid(options_[i], frame, grid, slot);
        options_[i].Caption(api::NominalBoreOptions[i]);
        // This is true only for option index 3, so the label is placed once, straight after the
        // fourth option.
        if (label_ && slot + 1 == kLabelSlot) {
            PlaceOnGrid(*label_, frame, grid, kLabelSlot);
            // The indent is added to the grid position just set, and the width shrinks by the same
            // amount so the right edge stays where it was.
            label_->At(label_->Left() + labelIndent, label_->Top(), grid.width - labelIndent, grid.height)
                .Caption(api::kBore3_1_16Label);
        }
    }
    // In a seven-option group, an initial bore past the seventh makes at() throw.
    options_.at(Index(initial)).Checked();
}

Control& BoreOptions::PlaceOption(api::NominalBore bore, Control& frame, int left, int top, int width, int height) {
    return (*this)[bore].In(frame).At(left, top, width, height).Caption(api::NominalBoreOptions[Index(bore)]);
}

Control& BoreOptions::PlaceLabel(Control& frame, int left, int top, int width, int height) {
    // Only a group built with a label name has a label to place.
    if (!label_) throw std::logic_error("this bore group has no 3-1/16 label");
    return label_->In(frame).At(left, top, width, height).Caption(api::kBore3_1_16Label);
}

std::optional<api::NominalBore> BoreOptions::Selected() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i].IsChecked()) return static_cast<api::NominalBore>(i);
    return std::nullopt;
}

std::optional<api::FlangeKey> FlangeSelector::Selected() const {
    std::optional<api::RatedPressure> p = pressures.Selected();
    std::optional<api::NominalBore> b = bores.Selected();
    // When either group has nothing checked, there is no key, so no table row can be looked up.
    if (!p || !b) return std::nullopt;
    return api::FlangeKey{*p, *b};
}

}  // namespace qv
