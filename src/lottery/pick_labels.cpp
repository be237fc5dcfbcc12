#include "lottery/pick_labels.h"

#include "store/conversions.h"

PickLabels NumberedPickLabels() {
    PickLabels labels;
    for (int i = 1; i <= kPickLabelCount; ++i) {
        labels.mainLabels[i] = IntToText(i);
        labels.powerballLabels[i] = IntToText(i);
    }
    return labels;
}
