#pragma once
// 39. The second part weights window: five pages named after part families, no calculator yet.
#include "forms/window.h"

namespace qv {

class API产品类重量计算II : public Window {
public:
    API产品类重量计算II() : Window("API产品类重量计算II") {}

    TabControl SSTab1{this, "SSTab1"};

protected:
    void Design() override;
};

}  // namespace qv
