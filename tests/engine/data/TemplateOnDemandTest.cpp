#include "engine/data/TemplateOnDemand.h"

#include "engine/data/Resources.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// Counts the copies made of it, in templates or in the scene.
struct MadeCount : Component {
    static void Describe(Type<MadeCount>& type) { type.Field("label", &MadeCount::label); }
    MadeCount() { ++made; }

    static inline int made = 0;
    std::string label;
};

struct FilmHolder : Component {
    static void Describe(Type<FilmHolder>& type) { type.Field("film", &FilmHolder::film); }

    TemplateOnDemand film;
};

class TemplatesOnDemand : public AppTest {
protected:
    void SetUp() override { MadeCount::made = 0; }
};

// The name is looked up as it is read, the template is made at the first asking and only then, and once.
TEST_F(TemplatesOnDemand, AreMadeAtTheFirstAskingAndOnce) {
    Define("Templates/Films", "templates: {Short: {MadeCount: {label: shared}}}");
    const Ref<FilmHolder> holder = Build<FilmHolder>(R"(
        templates:
          Short: {MadeCount: {label: own}}
        objects:
          - {name: Here, FilmHolder: {film: Short}}
          - {name: Shared, FilmHolder: {film: Films/Short}}
          - {name: None, FilmHolder: {}})");
    EXPECT_EQ(MadeCount::made, 0);

    const Ref<SceneObject> film = holder->film.Get();
    ASSERT_TRUE(film);
    EXPECT_EQ(film->Get<MadeCount>()->label, "own") << "the file's own template comes first";
    EXPECT_EQ(holder->film.Get(), film);
    EXPECT_EQ(MadeCount::made, 1);
    EXPECT_EQ(Find<FilmHolder>("Shared")->film.Get()->Get<MadeCount>()->label, "shared");
    EXPECT_EQ(MadeCount::made, 2);
    EXPECT_FALSE(Find<FilmHolder>("None")->film);
    EXPECT_FALSE(Find<FilmHolder>("None")->film.Get());

    // A copy of the holder names the same template.
    const Ref<FilmHolder> copy = Instantiate(holder);
    EXPECT_EQ(copy->film.Get(), film);
    EXPECT_EQ(MadeCount::made, 2);
}

TEST_F(TemplatesOnDemand, ReportAWrongNameAsTheyAreRead) {
    ExpectError("no template 'Gone'");
    ExpectError("'./Child' is a path to an object; name a template");
    const Ref<FilmHolder> holder = Build<FilmHolder>(R"(
        - {name: Gone, FilmHolder: {film: Gone}}
        - {name: Path, FilmHolder: {film: ./Child}, children: [{name: Child}]})");
    EXPECT_FALSE(holder->film);
    EXPECT_FALSE(Find<FilmHolder>("Path")->film);
}

}  // namespace
}  // namespace pundo
