// A learner's program with classes of its own named as the library's insides are, each
// polymorphic with its virtual functions defined out of line, so that their vtables and type
// information are strong symbols of this program: it compiles, links and runs beside the
// library, and each class keeps its own behaviour.
//   own_classes FILE.png      saves the star and checks the classes
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct Shape
{
    virtual ~Shape();
    virtual std::string name() const = 0;
};

Shape::~Shape() = default;

#define OWN_CLASS(Name)                                                                            \
    class Name : public Shape                                                                      \
    {                                                                                              \
    public:                                                                                        \
        std::string name() const override;                                                         \
    };                                                                                             \
    std::string Name::name() const                                                                 \
    {                                                                                              \
        return #Name;                                                                              \
    }

OWN_CLASS(Application)
OWN_CLASS(Form)
OWN_CLASS(Panel)
OWN_CLASS(CloseButton)
OWN_CLASS(StartupFaults)
OWN_CLASS(MoveDelay)
OWN_CLASS(TurtleMarker)
OWN_CLASS(Canvas)
OWN_CLASS(DeviceRaster)

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: own_classes FILE.png\n", stderr);
        return 2;
    }
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Application>());
    shapes.push_back(std::make_unique<Form>());
    shapes.push_back(std::make_unique<Panel>());
    shapes.push_back(std::make_unique<CloseButton>());
    shapes.push_back(std::make_unique<StartupFaults>());
    shapes.push_back(std::make_unique<MoveDelay>());
    shapes.push_back(std::make_unique<TurtleMarker>());
    shapes.push_back(std::make_unique<Canvas>());
    shapes.push_back(std::make_unique<DeviceRaster>());
    const char *expected[] = {"Application",  "Form",          "Panel",
                              "CloseButton",  "StartupFaults", "MoveDelay",
                              "TurtleMarker", "Canvas",        "DeviceRaster"};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i]->name() != expected[i] || !dynamic_cast<Shape *>(shapes[i].get())) {
            std::fprintf(stderr, "own_classes: the learner's %s is not its own\n", expected[i]);
            return 1;
        }
    }

    int one = 1;
    turtle::Program program(one, argv);
    turtle_init();
    for (int i = 0; i < 5; ++i) {
        forwd(200);
        lft(144);
    }
    return program.save(argv[1]) ? 0 : 1;
}
