#pragma once
// Matrix4x4: column-major affine transforms (translation, rotation, scale) for the hierarchy and cameras.

#include "engine/core/Math.h"

namespace kesh {

struct Matrix4x4 {
    // m[column][row]
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, {}, {1, 1, 1}); }
    static Matrix4x4 Scale(Vector3 s) { return TRS({}, {}, s); }
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float Get(int row, int col) const { return m[col][row]; }
    void Set(int row, int col, float v) { m[col][row] = v; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector4 operator*(Vector4 v) const;
    Matrix4x4 Inverse() const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace kesh
