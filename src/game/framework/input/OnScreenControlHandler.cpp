/*
 * Feeds a widget's value into the input at a control path and remembers whether the last one was
 * not zero, so that disabling the widget in mid-press sends the missing zero.
 */
#include "game/framework/input/OnScreenControlHandler.h"

#include "engine/core/World.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"

namespace pundo {

void OnScreenControlHandler::Describe(Type<OnScreenControlHandler>& type) {
    type.Field("m_ControlPath", &OnScreenControlHandler::m_ControlPath).Required();
    type.Operation("SendValue", &OnScreenControlHandler::SendValue);
}

void OnScreenControlHandler::SendValue(Vec2 value) {
    sending = value != Vec2();
    World<Input>().Feed(m_ControlPath, value);
}

void OnScreenControlHandler::OnDisable() {
    if (sending) SendValue({});
}

}  // namespace pundo
