#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"

namespace pundo {

// What a state machine does in one state. Any of the callbacks may be empty.
struct State {
    Callback<> OnEnter;
    Callback<> OnUpdate;
    Callback<> OnLateUpdate;  // the machine has no late step, so this never runs
    Callback<> OnExit;
};

// A state machine over an enum, stepped by its owner. A state that is not in the table throws.
//
//     fsm.Initialize(this, {{Phase::Walk, &Thief::WalkEnter, &Thief::WalkUpdate}, {Phase::Hide, &Thief::HideEnter}});
template <class E>
class simpleFSM {
public:
    using Table = OrderedMap<E, State>;

    // One state as member functions of its owner.
    template <class Owner>
    struct Row {
        E state;
        void (Owner::*enter)() = nullptr;
        void (Owner::*update)() = nullptr;
        void (Owner::*exit)() = nullptr;
    };

    // The machine then rests in state 0, without having entered it.
    void Initialize(Table stateList) {
        States = std::move(stateList);
        currentstate = E{};
        StateElapseTime = 0;
    }

    template <class Owner>
    void Initialize(Owner* owner, std::initializer_list<Row<std::type_identity_t<Owner>>> rows) {
        const auto bound = [owner](void (Owner::*method)()) { return method ? Callback<>(owner, method) : nullptr; };
        Table table;
        for (const auto& row : rows) table[row.state] = {bound(row.enter), bound(row.update), {}, bound(row.exit)};
        Initialize(std::move(table));
    }

    void Update() {
        StateElapseTime += Time::Delta();
        ValidateState(States.at(currentstate).OnUpdate);
    }

    // A change to the current state enters it again without leaving it.
    void ChangeState(E state) {
        if (state != currentstate && StateInitialized) ValidateState(States.at(currentstate).OnExit);
        currentstate = state;
        ValidateState(States.at(state).OnEnter);
        StateElapseTime = 0;
        StateInitialized = true;
    }

    static void ValidateState(const Callback<>& action) { action(); }

    Table States;
    E currentstate{};
    float StateElapseTime = 0;  // scaled seconds
    bool StateInitialized = false;
};

}  // namespace pundo
