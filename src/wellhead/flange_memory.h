#pragma once
// What a wellhead weight window last wrote itself into the boxes of one flange connection. When
// the chosen pressure and bore have no flange and the boxes still show exactly these texts, they
// hold another flange's data (or nothing): the window refuses rather than weigh a part with it.
// Once the user has typed into any of them, they are the user's own flange values.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/control.h"

namespace qv {

class FlangeMemory {
public:
    explicit FlangeMemory(std::vector<Control*> boxes) : boxes_(std::move(boxes)) {}

    // The boxes as they stand now are the window's own writing.
    void Remember() {
        texts_.clear();
        for (const Control* box : boxes_) texts_.push_back(box->GetText());
    }
    // Every box still shows what the window wrote into it.
    bool Untouched() const {
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (i >= texts_.size() || boxes_[i]->GetText() != texts_[i]) return false;
        return true;
    }

private:
    std::vector<Control*> boxes_;
    std::vector<std::string> texts_;
};

}  // namespace qv
