#include "mainui/TipWindowLinks.h"

#include "live/tip/TipInfo.h"
#include "mainui/LaterWindow.h"

void OpenSpinWindow() { LaterWindow::Open("SpinWindow"); }

void OpenGoldItemWindow(TipInfo* tip, int) {
    LaterWindow::Open("GoldItemWindow");
    if (tip) tip->Recycle();  // no window to hold it: free it for its group
}
