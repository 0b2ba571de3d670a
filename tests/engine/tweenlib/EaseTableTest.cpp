/*
 * Compares each ease function in the table with a reference value at the half-way point, and
 * expects null for the indices just outside the range.
 */
#include "engine/tweenlib/EaseTable.h"

#include <gtest/gtest.h>

#include "tests/support/EaseReference.h"

using namespace kesh;

namespace {

// The one table the framework's and the kits' tweeners read their eases from.
TEST(EaseTable, EveryEaseMatchesTheReferenceAndNoneLiesOutside) {
    // The loop runs to the reference count, so unequal sizes would leave eases unchecked or index
    // past the table.
    ASSERT_EQ(test::easeReferenceCount, static_cast<size_t>(EaseMethodCount));
    for (size_t i = 0; i < test::easeReferenceCount; ++i) {
        const test::EaseReference& c = test::easeReference[i];
        EaseTable::EasingFunction fn = EaseTable::GetEasingFunction(static_cast<int>(i));
        ASSERT_NE(fn, nullptr) << c.name;
        EXPECT_NEAR(fn(2, 6, 0.5f), c.atHalf, 1e-5f) << c.name;
    }
    EXPECT_EQ(EaseTable::GetEasingFunction(-1), nullptr);
    EXPECT_EQ(EaseTable::GetEasingFunction(EaseMethodCount), nullptr);
}

}  // namespace
