/*
 * States of a sequence or action; Resting: not started, or stopped.
 */
#pragma once

namespace platform::bt {

enum class TaskStatus { Resting, Running, Success, Failure };

}  // namespace platform::bt
