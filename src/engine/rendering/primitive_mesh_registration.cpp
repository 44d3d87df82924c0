/*
 * Makes PrimitiveMesh and its shapes known to reflection by name, and registers handle types for
 * it and for its base Mesh.
 */
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/primitive_mesh.h"

// Only the two authored fields are listed: the geometry follows from them, and OnAfterDeserialize
// rebuilds it through Build.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<PrimitiveShape>("Engine.PrimitiveShape", {{"Cube", PrimitiveShape::Cube},
                                                   {"Sphere", PrimitiveShape::Sphere},
                                                   {"Cylinder", PrimitiveShape::Cylinder},
                                                   {"Quad", PrimitiveShape::Quad}});
    Class<PrimitiveMesh>("Engine.PrimitiveMesh")
        .Field("shape", &PrimitiveMesh::shape)
        .Field("segments", &PrimitiveMesh::segments);
    // Mesh filters name their mesh as an asset of the content.
    HandleTypes::Register<Mesh>();
    HandleTypes::Register<PrimitiveMesh>();
}
