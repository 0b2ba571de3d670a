#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace {

class TransformTest : public kesh::test::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, EulerAnglesRoundTripNormalisedToZeroTo360) {
    const Vector3 cases[] = {{0, 0, 90}, {0, 0, -90}, {30, 45, 60}, {10, -20, 370}, {0, 180, 0}};
    const Vector3 expected[] = {{0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {10, 340, 10}, {0, 180, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) ExpectNear(Quaternion::Euler(cases[i]).eulerAngles(), expected[i]);
}

TEST_F(TransformTest, WorldPlacementThroughParents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    child->transform()->SetLocalPosition({1, 0, 0});
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition({5, 5, 0});
    b->transform()->SetPosition({1, 2, 0});
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 2, 0});
    ExpectNear(b->transform()->localPosition(), {-4, -3, 0});
    GameObject* c = GameObject::Create("C");
    c->transform()->SetPosition({1, 2, 0});
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 2, 0});
    ExpectNear(c->transform()->position(), {6, 7, 0});
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* kids[3];
    for (int i = 0; i < 3; ++i) kids[i] = GameObject::Create(std::string(1, static_cast<char>('a' + i)), p->transform());
    kids[2]->transform()->SetAsFirstSibling();
    kids[0]->transform()->SetSiblingIndex(2);
    std::string order;
    for (int i = 0; i < 3; ++i) order += p->transform()->GetChild(i)->gameObject()->name;
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(kids[1]->transform()->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, SetParentCycleIsRefused) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "cycle"), 1);
}

TEST_F(TransformTest, RectTransformLayoutMath) {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    rootRect->sizeDelta = {1920, 1080};
    GameObject* panel = GameObject::Create("Panel", root->transform(), true);
    auto* r = static_cast<RectTransform*>(panel->transform());
    // Stretched over the left half with 10 px margins.
    r->anchorMin = {0, 0};
    r->anchorMax = {0.5f, 1};
    r->pivot = {0, 0};
    r->SetOffsetMin({10, 10});
    r->SetOffsetMax({-10, -10});
    EXPECT_FLOAT_EQ(r->rect().width, 940);
    EXPECT_FLOAT_EQ(r->rect().height, 1060);
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    ExpectNear(corners[0], {-950, -530, 0});
    ExpectNear(corners[2], {-10, 530, 0});
    // A fixed-size child anchored top-right.
    GameObject* badge = GameObject::Create("Badge", panel->transform(), true);
    auto* b = static_cast<RectTransform*>(badge->transform());
    b->anchorMin = b->anchorMax = {1, 1};
    b->pivot = {1, 1};
    b->sizeDelta = {40, 20};
    b->anchoredPosition = {-5, -5};
    b->GetWorldCorners(corners);
    ExpectNear(corners[2], {-15, 525, 0});
    ExpectNear(corners[0], {-55, 505, 0});
}

}  // namespace
