#pragma once
// Process-wide voice tables of the voice controller: built once per engine, cleared with it.

class VoiceController {
public:
    static bool buildVoiceTables();
    static void clearVoiceTables();
    static bool voiceTablesBuilt();

    static void initEventTable();
    static void clearEventTable();
    // The voice event name of an id 0..7, null outside the table or before it is built.
    static const char* eventName(int id);
};
