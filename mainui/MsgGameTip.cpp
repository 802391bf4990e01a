/*
 * Passes both kinds of tip on to the toast window, and drops them while no toast instance exists.
 */
#include "mainui/MsgGameTip.h"

#include "mainui/MsgTipWindow.h"

void MsgGameTip::ShowTip(const std::string& key) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key);
}

void MsgGameTip::ShowTipWithWindow(const std::string& windowName, const std::string& key) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTipWithWindow(windowName, key);
}
