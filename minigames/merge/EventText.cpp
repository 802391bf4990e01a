#include "minigames/merge/EventText.h"

#include "framework/refdata/RefLanguage.h"
#include "mainui/MsgTipWindow.h"

namespace EventText {

// Latin letters change case; every other byte (other scripts in UTF-8) stays as it is.
std::string ChangeCase(std::string text, bool upper) {
    for (char& c : text) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string WithAnimal(const std::string& key, AnimalType type) {
    std::string name = ChangeCase(RefLanguage::GetValue(std::string(EnumName(type))), false);
    return RefLanguage::GetValueParam(key, {name});
}

void Tip(const std::string& key) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key);
}

}  // namespace EventText
