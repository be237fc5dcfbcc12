#include "picks/pick_labels.h"

#include "database/conversions.h"

namespace {

PickLabels labels;

}  // namespace

PickLabels& Labels() { return labels; }

void ResetPickLabels() {
    for (int i = 1; i <= kPickLabelCount; ++i) {
        labels.mainLabels[i] = IntToText(i);
        labels.powerballLabels[i] = IntToText(i);
    }
}
