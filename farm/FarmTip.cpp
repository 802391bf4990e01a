/*
 * Forwards farm messages to the shared tip window and drops them silently when that window has no
 * instance.
 */
#include "farm/FarmTip.h"

#include "mainui/MsgTipWindow.h"

void FarmTip::Show(const std::string& key) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key);
}

void FarmTip::ShowWithWindow(const std::string& windowName, const std::string& key) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTipWithWindow(windowName, key);
}
