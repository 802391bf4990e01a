#pragma once
#include <string>

#include "engine/scene/Component.h"

// The version label: shows version code and name; the 7th tap and every later one opens the log viewer.
class Version : public eng::Component {
public:
    void AddClickTimes();
    const std::string& text() const { return text_; }

    int clickTimes = 0;

protected:
    void Start() override;

private:
    std::string text_;
};
