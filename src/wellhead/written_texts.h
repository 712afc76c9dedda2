#pragma once
// What a flange weight window last wrote itself into its table boxes. A connection whose pressure
// and bore have no table row would otherwise weigh whatever its boxes still show; while they show
// exactly the window's own texts (another flange's row, the clear's empties, or nothing yet), those
// are no dimensions the user chose, and the window refuses the show. Once the user has typed into
// any of them, they are the user's values and count.
//
// A handler works on a copy and stores it back when it completes, so an action the guard undoes
// leaves the memory as it was.
#include <initializer_list>
#include <map>
#include <string>

#include "forms/control.h"

namespace qv {

class WrittenTexts {
public:
    // Writes the text into the box and remembers it.
    void Write(Control& box, const std::string& text) {
        box.SetText(text);
        last_[&box] = text;
    }
    // True when every box shows the text last written into it ("" for a box never written).
    bool Unchanged(std::initializer_list<const Control*> boxes) const {
        for (const Control* box : boxes) {
            auto it = last_.find(box);
            if (box->GetText() != (it == last_.end() ? std::string() : it->second)) return false;
        }
        return true;
    }
    // A window opened afresh has written nothing yet.
    void Forget() { last_.clear(); }

private:
    std::map<const Control*, std::string> last_;
};

}  // namespace qv
