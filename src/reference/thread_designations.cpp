#include "reference/thread_designations.h"

#include <string>
#include <vector>

#include "engineering/thread_designations.h"

namespace qv {

void 各种螺纹代号查询::Design() {
    Form("4.各种螺纹代号查询", 5790, 6855);
    std::vector<std::string> keys, bodies;
    for (const ThreadDesignation& d : ThreadDesignationTexts) keys.emplace_back(d.key);
    for (std::string_view body : StandardsBodies) bodies.emplace_back(body);
    List1.At(180, 180, 5430, 2370).FontSize(9).Items(std::move(keys));
    Text1.At(180, 2820, 5445, 1425).FontSize(9).MultiLine(false);
    List2.At(180, 4470, 5445, 2220).FontSize(9).Items(std::move(bodies));

    List1.OnClick([this] { List1_Click(); });
}

// The description of the code picked replaces the whole text; with no code of the list before
// the last one picked, the last one's.
void 各种螺纹代号查询::List1_Click() {
    const int last = static_cast<int>(ThreadDesignationTexts.size()) - 1;
    int index = List1.ListIndex();
    if (index < 0 || index >= last) index = last;
    Text1.SetText(std::string(ThreadDesignationTexts[index].text));
}

QV_REGISTER_WINDOW(各种螺纹代号查询)

}  // namespace qv
