// The counters behind allocation_count.h: plain globals, since the operator new that bumps them
// runs before and after everything else.
#include "allocation_count.h"

namespace {
int owner = AllocationUncounted;
std::uint64_t counts[1 + MaxCountedPlugins];
} // namespace

int AllocationOwner() {
    return owner;
}

void SetAllocationOwner(int newOwner) {
    owner = newOwner;
}

void CountAllocation() {
    if (owner == AllocationUncounted) {
        return;
    }
    const int index = owner >= 0 && owner < MaxCountedPlugins ? owner + 1 : 0;
    ++counts[index];
}

const std::uint64_t* AllocationCounts() {
    return counts;
}
