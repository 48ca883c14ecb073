#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>

#include "engine/data/loading/ObjectPlan.h"

namespace pundo {
namespace {

// A tree of plans whose names mostly repeat at every depth, so that a `~` search meets every case: a name below,
// beside, above, on the start itself, nowhere, once in the tree, and twice at the nearest level.
class PlanTree {
public:
    static constexpr int kPlans = 60;  // plans
    inline static const std::vector<std::string> kNames{"Lamp", "Seat", "Door", "Shelf", "Bell"};

    PlanTree() {
        plans.emplace_back();
        unsigned draw = 7;
        for (int i = 1; i < kPlans; ++i) {
            draw = draw * 1103515245u + 12345u;
            ObjectPlan& plan = plans.emplace_back();
            plan.id = i;
            // One in three has a name of its own.
            plan.name = i % 3 == 0 ? fmt::format("Plan{}", i) : kNames[(draw >> 8) % kNames.size()];
            // Mostly under one of the last few, so that the tree grows deep as well as wide.
            const int parent = std::max(0, i - 1 - static_cast<int>((draw >> 16) % 6));
            plan.MoveUnder(&plans[parent]);
        }
    }

    NameIndex Index() {
        NameIndex index;
        for (ObjectPlan& plan : plans) {
            if (plan.parent) index[plan.name].push_back(&plan);
        }
        return index;
    }

    std::deque<ObjectPlan> plans;
};

// What the path finds, by ids, or the failure's text.
std::string Found(ObjectPlan& start, const std::string& path, const NameIndex* index) {
    const Node place;
    try {
        std::string ids;
        for (const ObjectPlan* plan : FollowPath(start, path, place, index)) ids += std::to_string(plan->id) + " ";
        return ids;
    } catch (const DataError& error) {
        return error.what();
    }
}

// The index of names only makes the search quicker: every start, every name, and the paths that go on from what
// was found, give what the search through the whole tree gives, also once part of the tree has been cut off, and
// while an object's own children are set aside as they are when its parent is sought.
TEST(ObjectPlanTest, TheIndexOfNamesFindsWhatTheWholeTreeGives) {
    PlanTree tree;
    std::vector<std::string> paths;
    for (const std::string& name : PlanTree::kNames) {
        for (const std::string& rest : {"", "/..", "/*", "/Lamp"}) paths.push_back("~" + name + rest);
    }
    for (const ObjectPlan& plan : tree.plans) {
        if (plan.name.starts_with("Plan")) paths.push_back("~" + plan.name);
    }
    paths.push_back("~Nowhere");
    const auto compare = [&](const NameIndex& index, const char* when) {
        int found = 0, failed = 0;
        for (ObjectPlan& start : tree.plans) {
            for (const std::string& path : paths) {
                const std::string whole = Found(start, path, nullptr);
                EXPECT_EQ(Found(start, path, &index), whole) << when << ": from " << start.Path() << " to " << path;
                (whole.find("could be") != std::string::npos ? failed : found) += whole.empty() ? 0 : 1;
            }
        }
        // The tree must hold both kinds, or the comparison shows little.
        EXPECT_GT(found, 100) << when;
        EXPECT_GT(failed, 20) << when;
    };

    const NameIndex index = tree.Index();
    compare(index, "the whole tree");

    // The children of the plan with most below it, whose other plans still have it as their parent.
    const auto below = [](const auto& self, const ObjectPlan& plan) -> int {
        int count = 0;
        for (const ObjectPlan* child : plan.children) count += 1 + self(self, *child);
        return count;
    };
    ObjectPlan* busiest = &tree.plans[1];
    for (ObjectPlan& plan : tree.plans) {
        if (plan.parent && below(below, plan) > below(below, *busiest)) busiest = &plan;
    }
    ASSERT_GT(below(below, *busiest), 10);
    std::vector<ObjectPlan*> setAside;
    setAside.swap(busiest->children);
    compare(index, "with children set aside");
    setAside.swap(busiest->children);

    tree.plans[9].MoveUnder(nullptr);
    tree.plans[31].MoveUnder(nullptr);
    compare(index, "with two branches cut off");
}

}  // namespace
}  // namespace pundo
