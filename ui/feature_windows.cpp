// SPDX-License-Identifier: MIT
#include "ui/feature_windows.h"

namespace varno::ui {

// Keeps one opener per command id and, on request, calls the matching one directly, before open()
// returns.
void FeatureWindows::add(int command, FeatureOpener opener) {
    openers_[command] = std::move(opener);
}

FeatureResult FeatureWindows::open(const FeatureWindowContext& context,
                                   const FeatureRequest& request) const {
    auto it = openers_.find(request.command);
    if (it == openers_.end())
        return FeatureResult::NotAvailable;
    // Done says only that the opener returned, not what the user chose.
    it->second(context, request);
    return FeatureResult::Done;
}

} // namespace varno::ui
