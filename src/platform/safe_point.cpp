// What a host registered runs only where the program says it may.
#include "safe_point.h"

#include "host.h"

namespace {

SafePointWork registered = nullptr;

}  // namespace

void RegisterSafePointWork(SafePointWork work) { registered = work; }

bool AtSafePoint() { return registered != nullptr && registered(); }
