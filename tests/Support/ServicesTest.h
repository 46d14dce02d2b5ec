// A fixture with the application's services, but without its flow: the session's events lead nowhere.
#pragma once

#include "App/SceneTable.h"
#include "Support/WorldTest.h"

class ServicesTest : public WorldTest {
protected:
    ServicesTest() { world.LoadApplication(Quillmoor::APPLICATION_CONTENT); }

    template <class T>
    T& Get()
    {
        return runtime.Resolve<T>();
    }

    Engine::Preferences& store = platform.GetPreferences();
};
