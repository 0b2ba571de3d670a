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
    // One column of the product with a matrix whose column is `column`, summed term for term as
    // operator* sums it (so a column redone alone is bit for bit the product's).
    void ProductColumn(const float (&column)[4], float (&out)[4]) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    // MultiplyPoint for an affine matrix (bottom row 0 0 0 1): no division.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    bool IsAffine() const { return m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1; }
    Vector3 MultiplyVector(Vector3 v) const;
    Vector4 operator*(Vector4 v) const;
    Matrix4x4 Inverse() const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

// The products are in the header so that callers in every library inline them.
inline void Matrix4x4::ProductColumn(const float (&column)[4], float (&out)[4]) const {
    for (int row = 0; row < 4; ++row) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += m[k][row] * column[k];
        out[row] = sum;
    }
}

inline Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) ProductColumn(o.m[c], r.m[c]);
    return r;
}

inline Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w, m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

inline Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 v = *this * Vector4{p.x, p.y, p.z, 1};
    if (v.w != 0 && v.w != 1) return {v.x / v.w, v.y / v.w, v.z / v.w};
    return {v.x, v.y, v.z};
}

inline Vector3 Matrix4x4::MultiplyVector(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z, m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z};
}

}  // namespace kesh
