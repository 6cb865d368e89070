// Scene content registry.
namespace content {}
