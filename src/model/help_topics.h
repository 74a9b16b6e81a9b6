// Every help topic of the program in one list: its name, its context number
// and the page that explains it. The list makes both the topic type and the
// table of all topics, so a help request can only name a topic that has a
// page, and a test can walk every topic and load its page in each language.
// A window that gets a Help button adds its row here and writes its page in
// resources/help/nl/ and resources/help/en/.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorv {

// X(name, context number, page file)
#define QUORV_HELP_TOPICS(X)                                      \
  X(Contents, 0, "index.html")                                    \
  X(OutputTextWindow, 150, "output_text_window.html")             \
  X(HeaderTextDialog, 175, "header_text_dialog.html")             \
  X(PrintSetupWindow, 1377, "print_setup_window.html")            \
  X(FirmLogoWindow, 1645, "firm_logo_window.html")                \
  X(NodalLoadPlot, 365, "nodal_load_plot.html")                   \
  X(BeamLoadPlot, 370, "beam_load_plot.html")                     \
  X(MomentLoadEditor, 2050, "moment_load_editor.html")            \
  X(TemperatureLoadEditor, 2062, "temperature_load_editor.html")  \
  X(ArbitraryLoadEditor, 2030, "arbitrary_load_editor.html")      \
  X(NodalLoadEditor, 342, "nodal_load_editor.html")               \
  X(DistributedLoadEditor, 2002, "distributed_load_editor.html")  \
  X(BlockLoadEditor, 2010, "block_load_editor.html")              \
  X(TriangularLoadEditor, 2020, "triangular_load_editor.html")    \
  X(PointLoadEditor, 2040, "point_load_editor.html")              \
  X(LoadPlotOptions2D, 1320, "load_plot_options_2d.html")         \
  X(PerBeamPlot, 440, "per_beam_plot.html")                       \
  X(CombinationBeamPlot, 435, "combination_beam_plot.html")       \
  X(PerBeamPlotOptions, 1340, "per_beam_plot_options.html")       \
  X(PerBeamPlot3D, 3440, "per_beam_plot_3d.html")                 \
  X(PerBeamKindTab3D, 4100, "per_beam_kind_tab_3d.html")          \
  X(CombinationBeamPlot3D, 3420, "combination_beam_plot_3d.html") \
  X(CombinationBeamKindTab3D, 4110, "combination_beam_kind_tab_3d.html") \
  X(EnvelopePlot, 443, "envelope_plot.html")                     \
  X(EnvelopePlot3D, 3400, "envelope_plot_3d.html")               \
  X(EnvelopeStresses3D, 4120, "envelope_stresses_3d.html")        \
  X(ResultPlotOptions, 442, "result_plot_options.html")           \
  X(StaticResultPlot, 445, "static_result_plot.html")             \
  X(InfluenceLinePlot, 447, "influence_line_plot.html")           \
  X(EigenModePlot, 460, "eigen_mode_plot.html")                   \
  X(EigenModeAnimation, 465, "eigen_mode_animation.html")         \
  X(CalculationType, 467, "calculation_type.html")                \
  X(ResultSelection, 480, "result_selection.html")                \
  X(NumericalOutput, 1370, "numerical_output.html")               \
  X(Units, 1153, "units.html")                                    \
  X(PlotOptions3D, 1342, "plot_options_3d.html")                  \
  X(GeometryPlotOptions, 1330, "geometry_plot_options.html")     \
  X(BeamProperties2D, 321, "beam_properties_2d.html")             \
  X(SectionGeneration, 1190, "section_generation.html")           \
  X(SectionCalculator2D, 4050, "section_calculator.html")         \
  X(SectionCalculator3D, 4053, "section_calculator.html")         \
  X(PolygonSectionOutline, 502, "polygon_section_input.html")     \
  X(PolygonSectionHoles, 5030, "polygon_section_input.html")      \
  X(PolygonSectionText, 5035, "polygon_section_input.html")       \
  X(PolygonSectionInput, 5070, "polygon_section_input.html")      \
  X(PolygonSections, 5080, "polygon_section_calculator.html")     \
  X(StartCalculation, 3072, "start_calculation.html")             \
  X(ExampleChoice, 3320, "example_choice.html")                   \
  X(PlasticHinges, 5500, "plastic_hinges.html")                 \
  X(ConcreteFactorsNen, 1212, "concrete_factors_nen.html")        \
  X(ConcreteFactorsNenWindow, 1214, "concrete_factors_nen.html")  \
  X(ConcreteFactorsEn, 1216, "concrete_factors_en.html")          \
  X(EulerBucklingData, 10002, "euler_buckling_data.html")         \
  X(TimberData, 10012, "timber_data.html")                        \
  X(BeamProperties3D, 3070, "beam_properties_3d.html")            \
  X(BeamMaterial3D, 3080, "beam_material_3d.html")                \
  X(WarpingSections3D, 4006, "warping_sections_3d.html")          \
  X(BeamGeometry3D, 329, "beam_geometry_3d.html")                 \
  X(BeamShear3D, 999, "beam_shear_3d.html")                       \
  X(BeamCheckMode3D, 4879, "beam_check_mode_3d.html")             \
  X(EulerBuckling3D, 4875, "euler_buckling_3d.html")              \
  X(WindLoads, 4098, "wind_loads.html")                           \
  X(StructuralFactor, 4102, "structural_factor.html")             \
  X(SnowLoads, 4082, "snow_loads.html")                           \
  X(Camera3D, 3040, "camera_3d.html")                             \
  X(Window3D, 3060, "window_3d.html")                             \
  X(Displacements3D, 3460, "displacements_3d.html")               \
  X(NodalLoads3D, 3480, "nodal_loads_3d.html")                    \
  X(BeamLoads3D, 3500, "beam_loads_3d.html")                      \
  X(Geometry3D, 3520, "geometry_3d.html")                         \
  X(Forces3D, 3580, "forces_3d.html")                             \
  X(Eigenmodes3D, 461, "eigenmodes_3d.html")                      \
  X(EigenmodeAnimation3D, 466, "eigenmode_animation_3d.html")     \
  X(MobileLoads2D, 5000, "mobile_loads.html")                     \
  X(MobileLoads3D, 5010, "mobile_loads.html")                     \
  X(UserSectionLibrary, 9726, "user_section_library.html")       \
  X(DesignListSelection, 9727, "design_list_selection.html")     \
  X(About, 1000, "about.html")                                    \
  X(HowItWorks, 9901, "how_it_works.html")                      \
  X(ContinuousBeamWizard, 3013, "continuous_beam_wizard.html")    \
  X(SpringBeamWizard, 3014, "spring_beam_wizard.html")            \
  X(GrillageWizard, 3015, "grillage_wizard.html")                 \
  X(PortalGenerator3D, 3950, "portal_generator_3d.html")          \
  X(PlaneDrawingTool3D, 9736, "plane_drawing_tool_3d.html")

enum class HelpTopic : int {
#define QUORV_HELP_TOPIC_ENUM(name, number, page) name = number,
  QUORV_HELP_TOPICS(QUORV_HELP_TOPIC_ENUM)
#undef QUORV_HELP_TOPIC_ENUM
};

struct HelpTopicEntry {
  HelpTopic topic;
  std::string_view name;
  std::string_view page;
};

// Every topic, in the order of the list.
std::span<const HelpTopicEntry> AllHelpTopics();
// The page file of a topic (its name within a language's folder).
std::string_view HelpPageOf(HelpTopic topic);
// The topic of a context number read from outside the code (the tips files);
// none for a number of no topic.
std::optional<HelpTopic> HelpTopicOf(int contextNumber);
// The compiled-in page of a topic in the user's language: the Dutch pages for
// LanguageNo 1, the English pages for every other language.
std::string HelpPageResource(HelpTopic topic, int languageNo);
inline int HelpContextNumber(HelpTopic topic) { return static_cast<int>(topic); }

}  // namespace quorv
