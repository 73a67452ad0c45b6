/*
 * Loads small JSON scenes through the engine and checks which dependency container serves them, in
 * what order things happen, and what dies with a scene. The fixture registers the test components
 * and writes the templates and scenes; the first LoadScene then builds the project container, and
 * a scene's container is built under it. Installers bind the services, and services and components
 * append lines to the shared Journal(), so one list shows the order of installing, making,
 * injecting and destroying. Tests that look at a later step clear the journal just before it.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/di/Context.h"
#include "engine/di/Contexts.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/di/DiTestSupport.h"

namespace di_test {
namespace {

using engine::GameObject;
using engine::data::Fields;
using engine::di::Container;
using engine::di::IInitializable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ProjectService : public IInitializable, public Journaled<ProjectService> {
public:
    void Initialize() override { Journal().push_back("Initialize ProjectService"); }
};

class LevelService : public IInitializable, public Journaled<LevelService> {
public:
    using Dependencies = engine::di::Dependencies<ProjectService>;
    // The reference is filled from the Dependencies list, and ProjectService is bound only in the
    // project container, so making a LevelService from a scene's container has to look in the
    // parent.
    explicit LevelService(ProjectService& project) : project(project) {}
    void Initialize() override { Journal().push_back("Initialize LevelService"); }
    ProjectService& project;
    int frames = 0;
};

// A component of a template copy made for a binding; it uses its scene's service every frame.
class Lamp : public engine::Component {
public:
    LevelService* service = nullptr;

    void Construct(LevelService& given) { service = &given; }
    // Dereferences the service without a check, so Construct must have run before the first update
    // and the service must outlive the lamp.
    void OnUpdate() override { ++service->frames; }
};

class ProjectInstaller : public engine::di::Installer {
public:
    void InstallBindings(Container& container) override {
        Journal().push_back("install project");
        // Bound under two types: tests resolve the concrete class, while IInitializable is how the
        // container comes to call Initialize. NonLazy makes the service without waiting for
        // someone to ask for it.
        container.Bind<ProjectService>().As<ProjectService, IInitializable>().NonLazy();
    }
};

class LevelInstaller : public engine::di::Installer {
public:
    void InstallBindings(Container& container) override {
        Journal().push_back("install level");
        container.Bind<LevelService>().As<LevelService, IInitializable>().NonLazy();
    }
};

class LampInstaller : public engine::di::Installer {
public:
    engine::data::TemplateRef lamp;

    static void Describe(Fields<LampInstaller>& fields) { fields.Add("_lamp", &LampInstaller::lamp); }
    void InstallBindings(Container& container) override {
        // Made during the load, the copy needs a LevelService, which comes from another installer
        // of the same scene.
        container.Bind<Lamp>().FromComponentInNewTemplate(lamp).NonLazy();
    }
};

// Needs only the project's service.
class ProjectUser : public engine::Component {
public:
    // The default is replaced from "_label" before Construct runs; otherwise the journal would
    // read "Construct user" instead of "Construct project user".
    std::string label = "user";
    ProjectService* project = nullptr;

    static void Describe(Fields<ProjectUser>& fields) { fields.Add("_label", &ProjectUser::label); }
    void Construct(ProjectService& given) {
        project = &given;
        Journal().push_back("Construct " + label);
    }
    void OnCreate() override { Journal().push_back("OnCreate " + label); }
};

// Needs the level's service and the project's.
class LevelUser : public engine::Component {
public:
    LevelService* level = nullptr;
    ProjectService* project = nullptr;

    void Construct(LevelService& givenLevel, ProjectService& givenProject) {
        level = &givenLevel;
        project = &givenProject;
        Journal().push_back("Construct level user");
    }
    void OnCreate() override { Journal().push_back("OnCreate level user"); }
};

class Contexts : public data_test::DataTest {
protected:
    // The journal is one static list for the whole process, so lines left by an earlier test are
    // dropped first. The types must be registered before a scene is loaded, since the JSON below
    // names components by these strings.
    Contexts() {
        Journal().clear();
        engine::di::Contexts::RegisterTypes(types);
        types.Component<ProjectInstaller>("ProjectInstaller");
        types.Component<LevelInstaller>("LevelInstaller");
        types.Component<ProjectUser>("ProjectUser");
        types.Component<LevelUser>("LevelUser");
        types.Component<Lamp>("Lamp");
        types.Component<LampInstaller>("LampInstaller");
        engine::di::RegisterInjection<&Lamp::Construct>();
        engine::di::RegisterInjection<&ProjectUser::Construct>();
        engine::di::RegisterInjection<&LevelUser::Construct>();

        assets.Resource("ProjectContext", R"({
            "name": "ProjectContext",
            "components": [{"type": "ProjectContext", "fields": {"_installers": [{"ref": "installers"}]}},
                           {"type": "ProjectUser", "fields": {"_label": "project user"}}],
            "children": [{"name": "Installers", "id": "installers", "components": [{"type": "ProjectInstaller"}]}]
        })");
        const char* level = R"({"objects": [
            {"name": "Context", "id": "context",
             "components": [{"type": "SceneContext", "fields": {"_installers": [{"ref": "context"}]}},
                            {"type": "LevelInstaller"}]},
            {"name": "Door", "components": [{"type": "LevelUser"}]}
        ]})";
        assets.Scene("Level", level);
        assets.Scene("Extra", level);
        assets.Resource("Props/Lamp", R"({"name": "Lamp", "components": [{"type": "Lamp"}]})");
        // Two installers feed one container: the first binds LevelService, the second a Lamp that
        // needs it.
        assets.Scene("Annex", R"({"objects": [
            {"name": "Context",
             "components": [{"type": "SceneContext",
                             "fields": {"_installers": [{"ref": "level"}, {"ref": "lamps"}]}}],
             "children": [
                {"name": "Level", "id": "level", "components": [{"type": "LevelInstaller"}]},
                {"name": "Lamps", "id": "lamps",
                 "components": [{"type": "LampInstaller", "fields": {"_lamp": {"template": "Props/Lamp"}}}]}]}
        ]})");
        assets.Scene("Menu", R"({"objects": [
            {"name": "Button", "components": [{"type": "ProjectUser", "fields": {"_label": "menu user"}}]}
        ]})");
    }

    // The world goes first, as in the program: objects may still use their services while they go.
    ~Contexts() override { engine.Shutdown(); }

    // Built after the base fixture's engine and resources, which it takes, and destroyed after the
    // destructor body above has shut the engine down.
    engine::di::Contexts contexts{engine, resources};
};

TEST_F(Contexts, TheFirstLoadMakesTheProjectContainerThenTheScenesAndInjectsBeforeOnCreate) {
    engine::Scene* level = LoadScene("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_THAT(log.lines, IsEmpty());
    // The project part is complete, Initialize included, before "install level" begins. Both parts
    // keep the same order: install, make the service, construct the component, OnCreate, and
    // Initialize last.
    EXPECT_THAT(Journal(), ElementsAre("install project", "+ProjectService", "Construct project user",
                                       "OnCreate project user", "Initialize ProjectService", "install level",
                                       "+LevelService", "Construct level user", "OnCreate level user",
                                       "Initialize LevelService"));

    Container* sceneContainer = contexts.ForScene(*level);
    ASSERT_NE(sceneContainer, nullptr);
    EXPECT_EQ(sceneContainer->Parent(), &contexts.Project());
    LevelUser* user = FindComponent<LevelUser>("Door");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->level, &sceneContainer->Resolve<LevelService>());
    EXPECT_EQ(user->project, &contexts.Project().Resolve<ProjectService>());
    // The reference LevelService took in its constructor and the pointer injected into the
    // component must be one object; a second ProjectService would show here.
    EXPECT_EQ(&user->level->project, user->project);
    // Lookups go from a scene up to the project, not down.
    EXPECT_EQ(contexts.Project().TryResolve<LevelService>(), nullptr);

    GameObject* projectRoot = Find("ProjectContext");
    ASSERT_NE(projectRoot, nullptr);
    EXPECT_EQ(projectRoot->GetScene(), &world.PersistentScene());
}

TEST_F(Contexts, TheProjectOutlivesASingleLoadAndTheOldScenesContainerGoes) {
    ASSERT_NE(LoadScene("Level"), nullptr);
    ProjectService* project = &contexts.Project().Resolve<ProjectService>();
    engine::Handle<GameObject> projectRoot(Find("ProjectContext"));
    Journal().clear();

    engine::Scene* menu = LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine.Scenes().GetSceneByName("Level"), nullptr);
    // "-LevelService" comes first: the old scene's services are destroyed before the new scene's
    // components are constructed.
    EXPECT_THAT(Journal(), ElementsAre("-LevelService", "Construct menu user", "OnCreate menu user"))
        << "the project is not made again; the level's services go with the level";
    EXPECT_TRUE(projectRoot);
    EXPECT_EQ(&contexts.Project().Resolve<ProjectService>(), project);
    EXPECT_EQ(FindComponent<ProjectUser>("Button")->project, project);
    ASSERT_NE(contexts.ForScene(*menu), nullptr) << "a scene without a context still gets a container";
    EXPECT_EQ(contexts.ForScene(*menu)->TryResolve<LevelService>(), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Contexts, AnAdditiveScenesContainerGoesWhenThatSceneUnloads) {
    engine::Scene* level = LoadScene("Level");
    ASSERT_NE(level, nullptr);
    LevelService* levelService = &contexts.ForScene(*level)->Resolve<LevelService>();
    engine::Scene* extra = LoadScene("Extra", engine::LoadSceneMode::Additive);
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(contexts.ForScene(*extra), nullptr);
    EXPECT_NE(&contexts.ForScene(*extra)->Resolve<LevelService>(), levelService) << "each scene has its own";
    Journal().clear();

    engine.Scenes().UnloadSceneAsync("Extra");
    // The unload is asynchronous, so a frame is run before its effects are checked.
    engine.Frame(1.0f / 60);
    // One line, not two: Level's identical service must stay. The pointer comparison below
    // confirms that it is the same instance.
    EXPECT_THAT(Journal(), ElementsAre("-LevelService"));
    ASSERT_NE(contexts.ForScene(*level), nullptr);
    EXPECT_EQ(&contexts.ForScene(*level)->Resolve<LevelService>(), levelService);
}

TEST_F(Contexts, ATemplateCopyMadeForASceneBindingBelongsToThatScene) {
    ASSERT_NE(LoadScene("Level"), nullptr);
    engine::Scene* annex = LoadScene("Annex", engine::LoadSceneMode::Additive);
    ASSERT_NE(annex, nullptr);
    // Without this the test would prove little: a copy put in the active scene by default would
    // land in the right place by chance.
    ASSERT_NE(&world.ActiveScene(), annex) << "the additive scene is not the active one";
    Lamp& lamp = contexts.ForScene(*annex)->Resolve<Lamp>();
    EXPECT_EQ(lamp.GetGameObject().GetScene(), annex);
    EXPECT_EQ(lamp.service, &contexts.ForScene(*annex)->Resolve<LevelService>());
    engine::Handle<Lamp> handle(lamp);

    engine.Scenes().UnloadSceneAsync("Annex");
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(handle) << "gone with its scene and its scene's services";
    // A lamp left over from the unloaded scene would add to the frame count of a destroyed service
    // in this frame.
    engine.Frame(1.0f / 60);
}

TEST_F(Contexts, WithoutAProjectTemplateTheProjectContainerIsEmptyAndScenesStillLoad) {
    // The fixture wrote this file, and it has to go before the first load, because that is when
    // the project container is built.
    std::filesystem::remove(resources.ResourceFile("ProjectContext"));
    assets.Scene("Plain", R"({"objects": [{"name": "Thing"}]})");
    engine::Scene* plain = LoadScene("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_THAT(data_test::Containing(log.lines, {"ProjectContext"}), SizeIs(2))
        << "the missing file and what follows from it";
    EXPECT_EQ(contexts.Project().TryResolve<ProjectService>(), nullptr);
    ASSERT_NE(contexts.ForScene(*plain), nullptr);
    EXPECT_NE(Find("Thing"), nullptr);
}

}  // namespace
}  // namespace di_test
