#pragma once

/// The dotted names under which the application provides its services.
namespace kyt::ServiceName {

// The framework's core.
inline constexpr char configurationManager[] = "NVK.Framework.ConfigurationManager";
inline constexpr char eventManager[] = "NVK.Framework.EventManager";
inline constexpr char taskManager[] = "NVK.Framework.TaskManager";
inline constexpr char textTranslation[] = "NVK.Framework.TextTranslation";
inline constexpr char typeRegistry[] = "NVK.Services.TypeRegistry";
inline constexpr char systemUtils[] = "NVK.Util.SystemUtils";
inline constexpr char objectModel[] = "NVK.TAV.TAVCore";
inline constexpr char persistence[] = "NVK.PersistenceFW.CAEData.PFW";

// The application framework.
inline constexpr char appExecutive[] = "kyt.lumo.appfw.AppExecutive";
inline constexpr char guiExecutive[] = "kyt.lumo.appfw.GuiExecutive";
inline constexpr char cmdProcessor[] = "kyt.lumo.appfw.CmdProcessor";
inline constexpr char cmdRecordManager[] = "kyt.lumo.appfw.CmdRecordManager";
inline constexpr char colorManager[] = "kyt.lumo.appfw.ColorManager";
inline constexpr char entityFramework[] = "kyt.lumo.appfw.EntityFW";
inline constexpr char entityReferenceList[] = "kyt.lumo.appfw.EntityReferenceList";
inline constexpr char modesController[] = "kyt.lumo.appfw.ModesBehaviorController";
inline constexpr char objectReferenceManager[] = "kyt.lumo.appfw.ObjectReferenceManager";
inline constexpr char pluginManager[] = "kyt.lumo.appfw.PluginMgr";
inline constexpr char profiler[] = "kyt.lumo.appfw.Profiler";
inline constexpr char scriptNameManager[] = "kyt.lumo.appfw.ScriptNameManager";
inline constexpr char selectionManager[] = "kyt.lumo.appfw.SelectionManager";
inline constexpr char transactionBroker[] = "kyt.lumo.appfw.TransactionBroker";
inline constexpr char transformFramework[] = "kyt.lumo.appfw.TransformFW";
inline constexpr char trashBinFramework[] = "kyt.lumo.appfw.TrashBinFW";
inline constexpr char undoRedoFramework[] = "kyt.lumo.appfw.UndoRedoFW";
inline constexpr char units[] = "kyt.lumo.appfw.Units";

// The geometry layer, the mesh kernel, the mesh utilities and the display.
inline constexpr char geometryLayer[] = "kyt.lumo.hrl.HRLMain";
inline constexpr char geometryKernel[] = "kyt.lumo.hrl.HRLGeometryKernel";
inline constexpr char geometryUtility[] = "kyt.lumo.hrl.HRLUtility";
inline constexpr char meshKernel[] = "kyt.lumo.WQN";
inline constexpr char beamTessellation[] = "kyt.lumo.jup.BeamTessService";
inline constexpr char elementEdge[] = "kyt.lumo.jup.ElementEdgeService";
inline constexpr char meshRegion[] = "kyt.lumo.jup.MeshRegionService";
inline constexpr char inverseRelationshipHelper[] = "kyt.lumo.jup.InverseRelationshipHelper";
inline constexpr char softDelete[] = "kyt.lumo.jup.SoftDeleteService";
inline constexpr char display3DDataManager[] = "kyt.lumo.ddm.Display3DDataManager";
inline constexpr char displayManager[] = "kyt.lumo.dm.DisplayManager";

// The plug-ins.
inline constexpr char geometryCommon[] = "kyt.lumo.plugin.geometry.GeometryCommonService";
inline constexpr char modelDisplay[] = "kyt.lumo.plugin.geometry.ModelDisplayService";
inline constexpr char geomPluginInitializer[] = "kyt.lumo.plugin.geometry.GeomPluginInitializer";
inline constexpr char geomPluginBusLogic[] = "kyt.lumo.plugin.geometry.GeomPluginBusLogic";
inline constexpr char geomPluginCommands[] = "kyt.lumo.plugin.geometry.GeomPluginCommands";
inline constexpr char geomPluginHelper[] = "kyt.lumo.plugin.geometry.GeomPluginHelper";
inline constexpr char geomPluginPM[] = "kyt.lumo.plugin.geometry.GeomPluginPM";
inline constexpr char shellEntities[] = "kyt.lumo.plugin.shell.ShellEntities";
inline constexpr char baseCommands[] = "kyt.lumo.plugin.baseplugin.BaseCommands";
inline constexpr char baseEntities[] = "kyt.lumo.plugin.baseplugin.BaseEntities";
inline constexpr char femPluginPM[] = "kyt.lumo.plugin.fem.FEMPluginPM";
inline constexpr char modelingPluginPM[] = "kyt.lumo.plugin.modeling.PM";
inline constexpr char transformCommon[] = "kyt.lumo.plugin.transform.CommonService";

} // namespace kyt::ServiceName

/// The ids by which the application knows its plug-ins.
namespace kyt::PluginId {

inline constexpr char geometry[] = "KYT.GeomPlugin";
inline constexpr char shell[] = "KYT.ShellPlugin";
inline constexpr char modeling[] = "KYT.ModelingPlugin";
inline constexpr char fem[] = "KYT.FEMPlugin";

} // namespace kyt::PluginId
