// Every part of the engine: the game flow, play resolution, the play box,
// faceoffs and incidents, lineups and the computer coach, the play
// commands, the commentary and its phrase table.
#pragma once

#include "engine/commentary/commentary.h"
#include "engine/flow/flow.h"
#include "engine/incidents/incidents.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineups.h"
#include "engine/commentary/phrase_table.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution.h"
#include "engine/screen_port.h"
#include "engine/commentary/announcer_texts.h"
#include "engine/commentary/video_steps.h"
